#pragma once

#include "state/match_day.h"
#include "widgets/pictures.h"

namespace boots {

/// `iconSub`: a pip for each substitution left, on a plate 104 wide. Frame 1 with all three in hand,
/// frame 4 with none.
class SubstitutionIcon : public Node {
public:
    SubstitutionIcon(const Rect& box, const Substitutions& substitutions, Rounding rounding);

protected:
    void paint(const Painter& painter) const override;
    void tick() override { frame = kMatchSubstitutions + 1 - substitutions.left(); }

private:
    const Substitutions& substitutions;
    Rounding rounding;
};

}  // namespace boots
