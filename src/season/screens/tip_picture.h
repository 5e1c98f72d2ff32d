#pragma once

#include "display/painter.h"
#include "season/screens/tips.h"

namespace boots {

/// A tip's little play, acted over and over in the user's kit, `tick` ticks after it began.
void paintTipPicture(const Painter& painter, const Tip& tip, int kit, int tick);

/// The user's own player dribbling across the area and scoring, `share` (0 .. 1) of the way through.
void paintRunToGoal(const Painter& painter, const Rect& area, int kit, double share, int tick);

}  // namespace boots
