#pragma once

#include <array>
#include <string_view>

#include "base/color.h"

namespace boots {

/// One piece of scenery, repeated round the ground to either side of its two middle lines.
struct Belt {
    std::string_view piece;  ///< in art/scenery/; empty for a belt that is not used
    double out = 0;          ///< beyond the boards; inside them there is room only behind the goal lines
    double spacing = 0;
    double scatter = 0;   ///< how far a piece may stray from its place
    bool turned = false;  ///< it is seen from above, and so turns to face the pitch
};

/// Stands of 200 units, one on each middle line of the ground and more to either side.
struct Stands {
    double spacing = 0;  ///< 0: there are none
    Color seats;
    double attendance = 1;  ///< the share of the seats that are taken
};

/// Little more than a strip of a stadium is ever in view, so each has a land of its own colour, a
/// landmark beside the goals and a shade that falls on the pitch itself.
struct StadiumDesign {
    std::string_view land;   ///< in art/land/
    std::string_view shade;  ///< in art/shade/
    Stands stands;
    std::array<Belt, 4> belts;
};

/// The design of stadium 1 .. 24.
const StadiumDesign& stadiumDesign(int fieldShadow);

}  // namespace boots
