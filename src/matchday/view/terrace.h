#pragma once

#include "widgets/pictures.h"

namespace boots {

/// Rows of fans in a kit's colours, who jump about `leap` units high at tick `age`.
void paintTerrace(const Painter& painter, const Rect& box, int kit, int age = 0, double leap = 0);

}  // namespace boots
