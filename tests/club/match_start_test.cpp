/*
 * Checks how a match is set up from the hub: the kits, the road the play button takes, friendlies,
 * repeated ladder steps and the two short cuts. The calls change one Game in place, so later
 * expectations in a test build on the week, day and opponent left by earlier calls.
 */
#include "club/match_start.h"

#include <gtest/gtest.h>

#include "club/agenda.h"
#include "support/fixtures.h"

namespace boots {
namespace {

SquadStats& statsAt(Game& game, int slot) {
    return *game.playerAt(game.atm(), slot).squadStats;
}

TEST(KitClash, ChangesTheOpponentUntilTheKitsCanBeToldApart) {
    // Each row is user, opponent, kit worn. A clash can need more than one step, as 8 becomes 10
    // against 1, and the numbers run on past 11 to 0, as 10 becomes 1 against 2.
    constexpr std::array<std::array<int, 3>, 6> kCases{
        {{5, 5, 6}, {10, 10, 11}, {11, 11, 0}, {1, 8, 10}, {2, 10, 1}, {4, 9, 9}}};
    for (const auto& [user, opponent, worn] : kCases) EXPECT_EQ(awayKit(user, opponent), worn) << user;
    for (int user = 0; user < kKitCount; ++user) {
        for (int opponent = 0; opponent < kKitCount; ++opponent) EXPECT_NE(awayKit(user, opponent), user);
    }
}

TEST(PlayWeek, LeadsToAMatchARestOrTheEndOfTheSeason) {
    Game game = newCareer(false);
    game.career.week = 5;
    EXPECT_EQ(playWeek(game), PlayRoad::Match);
    EXPECT_EQ(game.matchDay.opponent, game.career.cup[1]);

    game.career.cupMode.cupStatus = CupStatus::RestWeek;
    statsAt(game, 12).condition = 60;
    EXPECT_EQ(playWeek(game), PlayRoad::RestWeek);
    // Starting the match above left the week at 5; a rest week moves it on by itself, without
    // counting a day.
    EXPECT_EQ(game.career.week, 6);
    EXPECT_EQ(game.career.day, 0);
    EXPECT_EQ(statsAt(game, 12).condition, 75);

    game.career.week = seasonLength;
    EXPECT_EQ(playWeek(game), PlayRoad::SeasonEnd);
}

TEST(Friendly, IsOfferedEveryThirdDayWhileThereIsAMatchToPlay) {
    CareerState career{};
    career.challengeMode = false;
    career.day = 4;
    EXPECT_FALSE(isFriendlyOffered(career));
    career.day = 5;
    EXPECT_TRUE(isFriendlyOffered(career));

    career.cupMode.cupStatus = CupStatus::RestWeek;
    // The day is still 5, on which a friendly was offered above, so the refusal comes from the
    // rest week or the season's end.
    for (const int week : {5, seasonLength}) {
        career.week = week;
        EXPECT_FALSE(isFriendlyOffered(career)) << week;
    }
}

TEST(Rechallenge, MeetsAPassedStepAndIsForgottenByTheHubsMatches) {
    Game game = newCareer(true);
    game.career.week = 4;
    EXPECT_TRUE(canRechallenge(game.career, 3));
    EXPECT_FALSE(canRechallenge(game.career, 2));
    EXPECT_FALSE(canRechallenge(game.career, 4));

    game.atm().teamInfo.kit = game.tm[3].teamInfo.kit = 11;
    rechallenge(game, 3);
    EXPECT_EQ(game.career.HistoryTm, 3);
    // Both teams own kit 11 and side B gets 10, whereas awayKit answers 0 for that pair.
    EXPECT_EQ(game.matchDay.jersey[Side::B], 10);

    acceptFriendly(game);
    EXPECT_EQ(game.career.HistoryTm, 0);
    EXPECT_EQ(game.matchDay.opponent, game.career.FriendlyTm);

    // Set again so that playWeek has a rechallenge to clear, along with the friendly accepted
    // above.
    rechallenge(game, 3);
    playWeek(game);
    EXPECT_EQ(game.career.HistoryTm, 0);
    EXPECT_FALSE(game.career.isFriendly);
}

TEST(ShortCuts, StopAtTheEndOfTheSeason) {
    Game game = newCareer(false);
    game.career.week = 17;
    fastForward(game);
    EXPECT_EQ(game.career.week, 18);

    game.career.week = 16;
    fastForward(game);
    skipDay(game);
    EXPECT_EQ(game.career.week, seasonLength);
    // Only the week was set back, so the appearances add up over all three calls.
    EXPECT_EQ(statsAt(game, 0).appearances, 21);
}

TEST(ShortCuts, NeverOutrunTheLadder) {
    Game game = newCareer(true);
    game.career.week = 300;
    fastForward(game);
    chooseNextOpponent(game);
    EXPECT_GT(std::ssize(game.career.leg), 311 + kWeeksAhead);

    // The last valid index of the ladder: moving on from here needs a longer list.
    game.career.week = static_cast<int>(game.career.leg.size()) - 1;
    skipDay(game);
    EXPECT_GT(std::ssize(game.career.leg), game.career.week);
}

}  // namespace
}  // namespace boots
