#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/random.h"
#include "data/side.h"
#include "state/match_day.h"

namespace boots {

/// All of the ground that there is, in engine units: more than the camera can reach at either zoom.
inline constexpr Rect kGroundBounds = Rect::around({}, 1220, 860);

/// The room that three fans take up in a stand.
inline constexpr Point kFanGroup{39, 14};

/// One of the pictures of three fans.
std::string fanGroupArt(Random& random);

/// A picture at its own size, centred on a point of the ground.
struct GroundPiece {
    std::string art;
    Point at;
    bool mirrored = false;
    int quarterTurns = 0;       ///< clockwise
    Side supporters = Side::A;  ///< whose kit it wears, if it wears one
    Color paint;                ///< the colour of a door, a car or a row of seats
};

/// The pieces of a match ground, from the bottom up. The same look always gives the same plan.
std::vector<GroundPiece> groundPlan(const PitchLook& look, Side home, bool isHighQuality);

}  // namespace boots
