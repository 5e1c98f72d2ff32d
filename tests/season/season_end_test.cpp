/*
 * Closes a league season from a chosen final place and checks promotion, prize money, honours and
 * the squad's recovery. seasonEndingIn prepares the table, then closeLeagueSeason changes the Game
 * in place and returns a SeasonOutcome. The prize tables in the last test account for the income
 * expected in the second.
 */
#include "season/season_end.h"

#include <gtest/gtest.h>

#include "season/income.h"
#include "support/fixtures.h"

namespace boots {
namespace {

/// A finished season in which the user's club is level on points with every club below it.
Game seasonEndingIn(int leaguePos, ClubNumber legDivision) {
    Game game = newCareer(false);
    game.career.week = seasonLength;
    game.career.legDivision = legDivision;
    // For place 4 the first three clubs in leg get a win each; for place 1 the loop does nothing,
    // and the user must still finish first among equals.
    for (int above = 0; above < leaguePos - 1; ++above) game.tm[game.career.leg[above]].leagueLine.wins = 1;
    return game;
}

}  // namespace

TEST(SeasonEnd, PromotesTheFirstThreeButNeverPastTheTop) {
    // First place moves the club up ten divisions, second or third five, with 73 as the ceiling:
    // first at 66 would give 76 and is cut to 73. reachedTheTop needs a top-three finish that ends
    // at 71 or above, so eighth place at 73 does not count.
    const struct {
        int leaguePos, from, to;
        bool reachedTheTop;
    } cases[] = {{1, 1, 11, false},  {2, 1, 6, false},  {3, 61, 66, false}, {4, 1, 1, false},
                 {8, 73, 73, false}, {1, 61, 71, true}, {2, 66, 71, true},  {1, 66, 73, true},
                 {3, 71, 73, true},  {1, 73, 73, true}};
    for (const auto& [leaguePos, from, to, reachedTheTop] : cases) {
        SCOPED_TRACE(testing::Message() << "place " << leaguePos << " at " << from);
        Game game = seasonEndingIn(leaguePos, from);
        const SeasonOutcome season = closeLeagueSeason(game);
        EXPECT_EQ(game.atm().leagueLine.leaguePos, leaguePos);
        EXPECT_EQ(season.playedDivision, from);
        EXPECT_EQ(game.career.legDivision, to);
        EXPECT_EQ(season.reachedTheTop, reachedTheTop);
        EXPECT_EQ(game.career.clubRecord.leagueTitles, leaguePos == 1 ? 1 : 0);
        EXPECT_EQ(game.career.cupMode.cupHonour, 0);
    }
}

TEST(SeasonEnd, TheDoubleIsPaidAtTheNewDivisionsRateAndTheSquadRests) {
    Game game = seasonEndingIn(1, 1);
    game.career.cupMode.cupRound = kCupRounds;
    game.atm().teamInfo.money = 5;
    game.user().squadStats->condition = 12;

    closeLeagueSeason(game);
    // The title moves the club from division 1 to 11 before prizes are worked out; division 1
    // would pay only 30 and 280.
    EXPECT_EQ(game.career.income, 350 + 530);
    EXPECT_EQ(game.atm().teamInfo.money, 885);
    EXPECT_EQ(game.career.cupMode.cupHonour, 1);
    EXPECT_EQ(game.user().squadStats->condition, 100);
    // The row at emptyCode has no stats, and resting the squad must not create them.
    EXPECT_FALSE(game.ply[emptyCode].squadStats);
}

TEST(SeasonEnd, PrizesAreRoundedDownToTens) {
    using Prizes = std::array<int, 8>;
    const std::tuple<ClubNumber, Prizes, Prizes> cases[] = {
        {1, {30, 20, 10, 10, 10, 0, 0, 0}, {0, 0, 10, 30, 60, 110, 180, 280}},
        {11, {350, 280, 210, 150, 110, 70, 30, 10}, {0, 0, 20, 60, 130, 220, 360, 530}}};
    for (const auto& [legDivision, byPlace, byCupRound] : cases) {
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(leaguePrize(i + 1, legDivision), byPlace[i]);
            EXPECT_EQ(cupPrize(i, legDivision), byCupRound[i]);
        }
    }
}

}  // namespace boots
