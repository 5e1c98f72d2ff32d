/*
 * Draws the substitutions still in hand as filled pips and the used ones as rings, reading the
 * count afresh at each paint.
 */
#include "matchday/view/substitution_icon.h"

namespace boots {

// Only a reference is kept, so `substitutions` must outlive the icon.
SubstitutionIcon::SubstitutionIcon(const Rect& box, const Substitutions& substitutions, Rounding rounding)
    : Node("iconSub", box), substitutions(substitutions), rounding(rounding) {
    // Sets `frame` at once, so that it is right before the first tick.
    SubstitutionIcon::tick();
}

void SubstitutionIcon::paint(const Painter& painter) const {
    painter.fill(area(), kInk, rounding);
    painter.picture(icon("swap"), Point{25, box.h / 2}, 0.8);
    for (int pip = 0; pip < kMatchSubstitutions; ++pip) {
        const Point centre{50.0 + pip * 17, box.h / 2};
        if (pip < substitutions.left()) {
            painter.disc(centre, 6, kGood);
        } else {
            painter.ring(centre, 5, kMist, 2);
        }
    }
}

}  // namespace boots
