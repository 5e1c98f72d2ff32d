#pragma once

#include "matchday/view/match_scene.h"
#include "matchday/view/stat_table.h"

namespace boots {

/// All of a statistics page but its way on: the score, one side's players, and the facts of the match.
/// It shows `matchDay.outcome` and the ratings as it finds them.
class StatisticsSheet : public Node {
public:
    /// What sets the three pages apart.
    struct Edition {
        Interval interval;
        std::string_view title;  ///< under the score
        std::string_view clock;  ///< what the clock reads; when it reads anything, it stands for the title
        std::string_view toggleName;  ///< the control that turns the table to the other side
    };

    StatisticsSheet(const Edition& edition, MatchScene& scene, Random& decoration);

protected:
    void tick() override { slider.tick(); }

private:
    void paintToggle(const Painter& painter) const;
    void btnAtmStatUp();
    void showAtmStat();

    MatchScene& scene;
    const Game& game = scene.game();
    Interval interval;
    Tween slider;  ///< of the toggle: 0 over side A .. 1 over side B
    StatTable& stat = add<StatTable>("stat", {16, 128, 692, 496});
};

}  // namespace boots
