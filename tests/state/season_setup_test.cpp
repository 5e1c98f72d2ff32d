/*
 * Checks the opponents and fixtures that setUpSeason() and extendLadder() give a career. A
 * challenge career gets a long ladder in `leg` and no cup; a league career gets eight clubs there,
 * the user's last, which `fixture` pairs week by week around the ties in `cup`. Exact clubs are
 * expected where the pattern is fixed, ranges where clubs are drawn.
 */
#include "state/season_setup.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "support/fixtures.h"

namespace boots {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

TEST(Ladder, ClimbsThroughTheClubsWithASurpriseAtEveryThirdStep) {
    for (int seed = 0; seed < 20; ++seed) {
        const CareerState career = newCareer(true, seed).career;
        ASSERT_EQ(career.leg.size(), 312);
        // Steps that leave 0 or 1 when divided by 3 climb in order: step 7 is the sixth such step
        // and meets club 6. After club 80 at step 118, laps of 63 steps run 1, 2, 41 and on, so
        // club 1 returns at 120 + 3 * 63 = 309.
        const std::pair<int, ClubNumber> regulars[] = {{0, 1},   {1, 2},   {3, 3},    {7, 6},   {118, 80},
                                                       {120, 1}, {121, 2}, {123, 41}, {309, 1}, {310, 2}};
        for (const auto& [step, club] : regulars) EXPECT_EQ(career.leg[step], club) << step;
        for (int step = 2; step < 108; step += 3) EXPECT_LE(career.leg[step], career.leg[step - 1] + 9);
        EXPECT_THAT(career.leg, Each(AllOf(Ge(1), Le(maxTm))));
        EXPECT_TRUE(career.cup.empty());
        EXPECT_THAT(career.fixture[2], ElementsAre(0, 0));
    }
}

TEST(Ladder, GrowsOnlyWhenAStepPastItsEndIsWanted) {
    Game game = newCareer(true);
    extendLadder(game, 311);
    EXPECT_EQ(game.career.leg.size(), 312);
    extendLadder(game, 375);
    // Growth comes in whole laps of 63 steps. One lap would end at step 374, so step 375 needs a
    // second.
    EXPECT_EQ(game.career.leg.size(), 312 + 2 * 63);
    EXPECT_EQ(game.career.leg[312], 41);

    Game league = newCareer(false);
    extendLadder(league, 20);
    EXPECT_EQ(league.career.leg.size(), kDivisionSize);
}

TEST(LeagueSeason, EveryPairOfClubsMeetsTwiceAndTheCupTakesEveryThirdWeek) {
    const CareerState career = newCareer(false).career;
    EXPECT_EQ(career.leg.back(), kUserClub);

    std::map<std::set<ClubNumber>, int> meetings;
    for (int week = 0; week < seasonLength; ++week) {
        const WeekFixture& clubs = career.fixture[week];
        if (isCupWeek(week)) {
            EXPECT_THAT(clubs, ElementsAre(kUserClub, career.cup[week / 3]));
            continue;
        }
        ASSERT_THAT(clubs, testing::UnorderedElementsAreArray(career.leg));
        // A set as key counts both orders of a pair together. Eight clubs make 8 * 7 / 2 = 28
        // pairs.
        for (int i = 0; i < kDivisionSize; i += 2) ++meetings[{clubs[i], clubs[i + 1]}];
    }
    EXPECT_EQ(meetings.size(), 28);
    EXPECT_THAT(meetings, Each(testing::Pair(testing::_, 2)));
    // Week 9 is the seventh league week, after 0, 1, 3, 4, 6 and 7, hence leg[6]; week 10 begins
    // the second round at leg[0].
    EXPECT_EQ(career.opponentIn(9), career.leg[6]);
    EXPECT_EQ(career.opponentIn(10), career.leg[0]);
}

TEST(LeagueSeason, DrawsItsClubsFromAroundTheDivision) {
    // The cup reaches ten clubs past the division's first, but not past 81: 70 gives 80, and 73
    // stops at 81.
    const std::pair<ClubNumber, ClubNumber> lastCupClubs[] = {{1, 11}, {70, 80}, {71, 81}, {73, 81}};
    for (const auto& [legDivision, lastCupClub] : lastCupClubs) {
        Game game = launchedGame();
        game.career.challengeMode = false;
        game.career.legDivision = legDivision;
        std::set<ClubNumber> drawn;
        for (int season = 0; season < 100; ++season) {
            setUpSeason(game);
            const auto& [leg, cup] = std::tie(game.career.leg, game.career.cup);
            EXPECT_THAT(std::vector(leg.begin(), leg.end() - 1),
                        Each(AllOf(Ge(legDivision), Le(legDivision + 7))));
            EXPECT_EQ(std::set(cup.begin(), cup.end()).size(), 8);
            drawn.insert(cup.begin(), cup.end());
        }
        EXPECT_EQ(*drawn.begin(), 1);
        EXPECT_EQ(*drawn.rbegin(), lastCupClub);
    }
}

TEST(LeagueSeason, OnlyWeekZeroStartsAfreshAndTheSquadKeepsItsStatistics) {
    Game game = newCareer(false);
    ASSERT_EQ(game.user().squadStats, SquadStats{});
    game.career.day = game.career.week = 3;
    game.career.fixtureResult[0] = "2:1";
    game.user().squadStats->goalTotal = 2;
    for (TeamRecord& club : game.tm) club.leagueLine.wins = 1;

    setUpSeason(game);
    EXPECT_EQ(game.career.resultIn(0), "2:1");

    game.career.week = 0;
    setUpSeason(game);
    EXPECT_EQ(game.career.resultIn(0), "");
    for (const ClubNumber club : game.career.leg) EXPECT_EQ(game.tm[club].leagueLine, LeagueLine{});
    // Club 9 is outside this division, so its line stays.
    EXPECT_EQ(game.tm[9].leagueLine.wins, 1);
    EXPECT_EQ(game.user().squadStats->goalTotal, 2);
}

}  // namespace boots
