#pragma once

#include "state/game.h"
#include "widgets/badges.h"

namespace boots {

inline constexpr Rect kFixtureBar{88, 16, 620, 64};

/// The two clubs over the board, with room left in the middle for a badge or the score.
class FixtureBar : public Node {
public:
    FixtureBar(const Game& game, double middleWidth);

    void showLevels();

private:
    void addGround(double middleWidth);
    LevelBadge& addClub(Side side, double middleWidth);

    const Game& game;
    PerSide<LevelBadge*> txtLvl;
};

}  // namespace boots
