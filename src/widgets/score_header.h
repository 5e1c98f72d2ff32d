#pragma once

#include "state/game.h"
#include "widgets/pictures.h"

namespace boots {

/// A place on side A's half of something `width` wide, or its mirror image on side B's.
constexpr Rect onSide(Side side, const Rect& box, double width = kStage.w) {
    return side == Side::A ? box : Rect{width - box.right(), box.y, box.w, box.h};
}

/// The score of `matchDay.outcome` between the two clubs and their scorers, across the stage and 100 high.
class ScoreHeader : public Node {
public:
    ScoreHeader(double top, const Game& game, const PerSide<std::string>& scorers);

    static constexpr Rect kUnderScore{474, 75, 188, 22};  ///< left free for a word

protected:
    void paint(const Painter& painter) const override;

private:
    void addClub(Side side, const std::string& scorers);

    const Game& game;
};

}  // namespace boots
