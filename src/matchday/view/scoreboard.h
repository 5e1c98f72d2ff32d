#pragma once

#include "matchday/view/match_scene.h"
#include "widgets/badges.h"
#include "widgets/figures.h"

namespace boots {

/// The strip along the top of the match screens: clock, clubs, score, substitutions left and competition.
/// It keeps itself up to date.
class Scoreboard : public Node {
public:
    static constexpr Rect kBox{13, 0, 878, 51};

    explicit Scoreboard(const MatchScene& scene);

protected:
    void paint(const Painter& painter) const override;
    void tick() override;

private:
    struct ClubEnd {
        Label* txtScore = nullptr;
        LevelBadge* txtLvl = nullptr;
        int scoredAt = -100;
    };

    void addBar();
    ClubEnd addClub(Side side);
    void showScore(Side side);

    const MatchScene& scene;
    Label* txtClock = nullptr;
    PerSide<ClubEnd> clubs;
};

}  // namespace boots
