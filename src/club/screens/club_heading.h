#pragma once

#include "widgets/screen.h"

namespace boots {

/// The user's `icnCrestA`, `txtAtmName` and `txtAtmLvl`, in the top left corner of the stage.
void addClubHeading(Node& screen, ScreenContext& context);

}  // namespace boots
