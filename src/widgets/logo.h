#pragma once

#include "widgets/pictures.h"

namespace boots {

inline constexpr int kLogoTicks = 30;

/// The game's emblem and name, 640 x 220 at size 1, `tick` ticks into their entrance.
void paintLogo(const Painter& painter, Point centre, double size = 1, int tick = kLogoTicks);

}  // namespace boots
