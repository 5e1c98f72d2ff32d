#pragma once

#include "state/match_day.h"
#include "widgets/pictures.h"

namespace boots {

/// The frame of every picture that has a look for each verdict.
constexpr int frameOf(Verdict verdict) {
    return static_cast<int>(verdict) + 1;
}

/// The match ball, as the result has left it: crowned and bouncing, weighed against its twin, or flat
/// under a cloud.
class VerdictMark : public Node {
public:
    VerdictMark(std::string name, const Rect& box, Verdict verdict, const PerSide<int>& kits);

protected:
    void paint(const Painter& painter) const override;

private:
    void paintWin(const Painter& painter) const;
    void paintDraw(const Painter& painter) const;
    void paintDefeat(const Painter& painter) const;

    Verdict verdict;
    PerSide<int> kits;
};

}  // namespace boots
