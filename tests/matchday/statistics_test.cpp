/*
 * Covers what is worked out from a match's counts: ratings, the man of the match, the rows of the
 * statistics page and possession. The plain tests call the rating functions directly, while the
 * fixture tests write counts into two blank squads and read results back from the game. Rating a
 * match stores a rating per player, and choosing the man of the match compares those stored
 * values.
 */
#include "matchday/statistics.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "support/fixtures.h"

namespace boots {
namespace {

/// Two squads of fourteen players who have done nothing yet, named after their sides and slots.
class Statistics : public testing::Test {
protected:
    Statistics() {
        // The code runs on across both sides, so side A gets 1 to 14 and side B 15 to 28, and no
        // player row is shared.
        PlayerCode code = 1;
        for (const Side side : kSides) {
            game.club(side).squad = {};
            for (int slot = 0; slot < 14; ++slot, ++code) {
                game.club(side).squad[slot] = code;
                game.ply[code] = {};
                game.ply[code].profile.givenName = side == Side::A ? " Ann " : " Bob ";
                game.ply[code].profile.surname = fmt::format(" No{} ", slot);
            }
        }
    }

    // Returns a reference into the game, so a test can assign a whole record or a single count
    // through it.
    MatchStats& stats(Side side, int slot) { return game.playerAt(game.club(side), slot).matchStats; }

    Game game = launchedGame();
    // Must stay below the game, because members are initialised in order of declaration and this
    // reference points into it.
    MatchOutcome& outcome = game.matchDay.outcome;
};

TEST(Rating, WeighsTheCountsAndMarksUpAFirstHalf) {
    const MatchStats steady{.shots = 1, .passes = 8, .tackles = 1, .failRunning = 1};
    EXPECT_DOUBLE_EQ(matchRating(steady, 1, 1, Interval::FullTime), 6.1);
    // The half-time rating is the full-time one times 1.25: 6.1 becomes 7.625.
    EXPECT_DOUBLE_EQ(matchRating(steady, 1, 1, Interval::HalfTime), 7.625);
    EXPECT_DOUBLE_EQ(matchRating({.goals = 1, .assists = 1, .clearances = 1}, 1, 1, Interval::FullTime), 7.6);
    EXPECT_DOUBLE_EQ(matchRating({.goals = 4, .shots = 9}, 4, 0, Interval::FullTime), 10);
    EXPECT_DOUBLE_EQ(matchRating({.failRunning = 19}, 0, 0, Interval::FullTime), -1.3);
}

TEST(Rating, OnlyAClearScoreMovesIt) {
    // A blank record is worth 5, or 6.25 at half time. At full time a lead of two adds a point,
    // but it takes 0:3 to lose one. At half time the lead too must be three: 3:0 gives 6 × 1.25 =
    // 7.5.
    const struct {
        int goalsFor, goalsAgainst;
        double atFullTime, atHalfTime;
    } cases[] = {{1, 0, 5, 6.25}, {2, 0, 6, 6.25}, {3, 0, 6, 7.5},
                 {0, 2, 5, 6.25}, {0, 3, 4, 5},    {1, 3, 5, 6.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}:{}", c.goalsFor, c.goalsAgainst));
        EXPECT_EQ(matchRating({}, c.goalsFor, c.goalsAgainst, Interval::FullTime), c.atFullTime);
        EXPECT_EQ(matchRating({}, c.goalsFor, c.goalsAgainst, Interval::HalfTime), c.atHalfTime);
    }
}

TEST(Rating, IsShownInHalvesAndNeverAsMinusZero) {
    // Halves are cut towards zero, so -1.3 shows as -1.0 and not -1.5. Cutting -0.3 alone would
    // leave a negative zero, which prints with its sign.
    const std::pair<double, const char*> cases[] = {
        {7.9, "7.5"}, {-0.3, "0.0"}, {-0.0, "0.0"}, {-1.3, "-1.0"}};
    for (const auto& [rating, text] : cases) EXPECT_EQ(fmt::format("{:.1f}", shownRating(rating)), text);
}

TEST_F(Statistics, EachSideIsRatedByItsOwnScoreAndTheOpponentsBenchNotAtAll) {
    outcome.score = {{3, 0}};
    // A rating of 9.9 would win the honour if the opponent's bench counted. Instead everyone rated
    // on side A ties at 6, and slot 0 is reached first.
    stats(Side::B, 11) = {.matchRating = 9.9, .passes = 50};
    rateMatch(game, Interval::FullTime);

    EXPECT_EQ(stats(Side::A, 13).matchRating, 6);
    EXPECT_EQ(stats(Side::B, 10).matchRating, 4);
    EXPECT_EQ(outcome.textMOTM, isolated("A. No0"));
    EXPECT_EQ(statRows(game, Side::B, Interval::FullTime).size(), kStarters);
}

TEST_F(Statistics, TheFirstPlayerReachedKeepsATieAndZeroNeverWins) {
    EXPECT_FALSE(manOfTheMatch(game));
    stats(Side::A, 3).matchRating = stats(Side::B, 2).matchRating = 8.2;
    // The search goes slot by slot and takes side A first within each, so B's slot 2 beats A's
    // slot 3 but loses to A's slot 2.
    EXPECT_EQ(manOfTheMatch(game), (LineupPlace{Side::B, 2}));
    stats(Side::A, 2).matchRating = 8.2;
    EXPECT_EQ(manOfTheMatch(game), (LineupPlace{Side::A, 2}));
}

TEST_F(Statistics, TheBenchIsListedOnlyAfterPlayingAndTheHonourWaitsForFullTime) {
    stats(Side::A, 12) = {.matchRating = 8, .passes = 1};
    std::vector<StatRow> rows = statRows(game, Side::A, Interval::HalfTime);
    // Eleven starters and the one substitute who played; from the bench on, a row's index no
    // longer equals the slot.
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.back().name, "A. No12");
    EXPECT_TRUE(rows.back().isManOfTheMatch);
    EXPECT_EQ(rows.back().summary, "");

    EXPECT_EQ(statRows(game, Side::A, Interval::FullTime).back().summary, "MAN of the MATCH!");
    stats(Side::A, 12).goals = 3;
    EXPECT_EQ(statRows(game, Side::A, Interval::FullTime).back().summary, "HAT TRICKS! (MOTM!)");
}

TEST_F(Statistics, TheSummaryTellsTheMostNotableThing) {
    // The same count reads differently by slot and score. Three tackles by the keeper in slot 0
    // are a clean sheet at 1:0 for his side, but three saves for the side that conceded. Four
    // tackles outrank a goal in slot 8 and not in slot 9.
    const struct {
        LineupPlace place;
        PerSide<int> score;
        MatchStats stats;
        const char* summary;
    } cases[] = {
        {{Side::A, 9}, {{0, 0}}, {.matchRating = 2.9}, "Dreaming."},
        {{Side::A, 9}, {{0, 0}}, {.matchRating = 3}, ""},
        {{Side::B, 9}, {{0, 0}}, {.matchRating = 1}, ""},
        {{Side::A, 9}, {{0, 0}}, {.failRunning = 6}, "6 fail running. "},
        {{Side::A, 9}, {{3, 0}}, {.goals = 2, .shots = 2, .assists = 1}, "1 Assists 2 GOALs. "},
        {{Side::A, 9}, {{3, 0}}, {.goals = 2, .shots = 4, .assists = 1}, "4 shots. "},
        {{Side::A, 9}, {{1, 1}}, {.goals = 1, .shots = 1, .tackles = 4, .clearances = 4}, "Shot & GOAL. "},
        {{Side::A, 8}, {{1, 1}}, {.goals = 1, .shots = 1, .tackles = 4}, "4 tackles. "},
        {{Side::A, 0}, {{1, 0}}, {.tackles = 3}, "Clean sheet. "},
        {{Side::A, 0}, {{1, 0}}, {.tackles = 5}, "5 saves. "},
        {{Side::A, 0}, {{2, 2}}, {.matchRating = 6, .tackles = 5}, ""},
        {{Side::B, 0}, {{1, 0}}, {.tackles = 3}, "3 saves. "},
        {{Side::B, 0}, {{1, 0}}, {.tackles = 3, .clearances = 4}, "4 clearances. "},
        {{Side::A, 2}, {{1, 0}}, {.goals = 1, .clearances = 4}, "Winning GOAL! "},
        {{Side::B, 9}, {{0, 1}}, {.goals = 1, .shots = 1}, "The winning GOAL! "},
        {{Side::B, 9}, {{0, 5}}, {.goals = 3, .shots = 5, .assists = 2}, "HAT TRICKS! "},
    };
    for (const auto& c : cases) {
        outcome.score = c.score;
        // Replaces the whole record, so no count from an earlier row at this place survives. Every
        // place is a starter's, so the slot can index the rows.
        stats(c.place.side, c.place.slot) = c.stats;
        EXPECT_EQ(statRows(game, c.place.side, Interval::HalfTime)[c.place.slot].summary, c.summary);
    }
}

TEST_F(Statistics, PossessionIsTheShareOfThePasses) {
    // Without any passes the user's share is 0 and the opponent gets the remaining 100.
    EXPECT_EQ(possession(game).percent, (PerSide<int>{{0, 100}}));
    EXPECT_EQ(possession(game).leader, Side::B);

    stats(Side::A, 12).passes = 2;
    stats(Side::B, 4).passes = 1;
    stats(Side::B, 12).passes = 40;
    // The user's bench counts and the opponent's does not, so it is 2 passes to 1. The share is
    // cut to 66 and the other side gets the rest, which keeps the sum at 100.
    EXPECT_EQ(possession(game).percent, (PerSide<int>{{66, 34}}));
    EXPECT_EQ(possession(game).leader, Side::A);
}

}  // namespace
}  // namespace boots
