/*
 * Checks the single tip shown for a line-up and the text that counts down to the next recovery.
 * Several faults can hold at once, and the tip shown is that of the check with the last word. The
 * tests therefore pile faults onto one game or stop just short of each limit.
 */
#include "matchday/line_up_tips.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "match_day_fixture.h"

namespace boots {
namespace {

void setCondition(Game& game, double condition) {
    forEachSquadPlayer(game, [&](PlayerRecord&, SquadStats& stats) { stats.condition = condition; });
}

}  // namespace

TEST(LineUpTip, EachNewFaultOverrulesTheOnesBefore) {
    // Faults are added and never mended, so each expectation also proves that the newer fault
    // beats all earlier ones. Reordering the steps would break the test.
    Game game = evenMatch();
    const auto starter = [&](int slot) -> PlayerRecord& { return game.playerAt(game.atm(), slot); };
    game.career.isFriendly = true;
    EXPECT_EQ(lineUpTip(game), "Let's start!");
    setCondition(game, 80);
    EXPECT_EQ(lineUpTip(game), "Tips: Suggest letting subs players to play friendly.");
    setCondition(game, 70);
    EXPECT_EQ(lineUpTip(game), "Tips: Your team is tired, suggest to sub players.");
    starter(7).profile.foot = Foot::Right;
    EXPECT_EQ(lineUpTip(game), "Tips: '" + isolated(" P8 ") + "' is a right footer on left-side.");
    starter(8).profile.foot = Foot::Left;
    EXPECT_EQ(lineUpTip(game), "Tips: '" + isolated(" P9 ") + "' is a left footer on right-side.");
    starter(0).abilities[Ability::GKKeeping] = 2;
    EXPECT_EQ(lineUpTip(game), "Tips: Suggest '" + isolated(" P1 ") + "' not to play GK.");
    starter(10).abilities[Ability::Attack] = 2;
    EXPECT_EQ(lineUpTip(game), "Tips: Suggest '" + isolated(" P11 ") + "' not to play FC.");
    game.btm().teamInfo = {.teamName = "Hivebury ", .strength = 660};
    EXPECT_EQ(lineUpTip(game), "Play defensively vs strong team " + isolated("Hivebury ") + ".");
    // Both slot 2 and slot 9 fall below the limit of 45, and the later slot is the one named.
    starter(2).squadStats = starter(9).squadStats = SquadStats{.condition = 44};
    EXPECT_EQ(lineUpTip(game), "Tips: '" + isolated(" P10 ") + "' seems tired.");
}

TEST(LineUpTip, NothingIsSaidAtTheLimits) {
    Game game = evenMatch();
    setCondition(game, 45);
    // Levels are counted in whole tens: 659 against 550 is 65 to 55, exactly ten, while the 660
    // used above makes eleven and brings the warning.
    game.btm().teamInfo.strength = 659;
    EXPECT_EQ(lineUpTip(game), "Let's start!") << "exactly ten levels behind";

    game.btm().teamInfo.strength = 900;
    game.tactics.atmTactics.arrowPreset = ArrowPreset::Counter;
    EXPECT_EQ(lineUpTip(game), "Let's start!") << "already defensive";

    game.btm().teamInfo.strength = 550;
    // A player without squad stats has no condition to read, and the tip must cope with that.
    game.playerAt(game.atm(), 3).squadStats.reset();
    EXPECT_EQ(lineUpTip(game), "Let's start!") << "a filler in the eleven";
}

TEST(NextRecovery, CountsDownOneDay) {
    // The argument is the time already passed, cut to whole minutes and taken from 23:59: 125
    // seconds are two minutes, which leaves 23:57. Negative times count as none, and more than a
    // day stops at zero.
    const std::pair<int, std::string> cases[] = {{0, "23hrs 59mins"},   {125, "23hrs 57mins"},
                                                 {3540, "23hrs 0mins"}, {3600, "22hrs 59mins"},
                                                 {90000, "0hrs 0mins"}, {-5000, "23hrs 59mins"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(nextRecoveryText(seconds), "Next recovery: " + text);
}

}  // namespace boots
