/*
 * Checks how a career tells what comes next, from the four-slot fixture strip and the play button
 * to the cup texts. Careers are built in memory by seasonAt or newCareer, and told reduces an
 * engagement to one word so that whole strips compare as strings. The tests share no state.
 */
#include "club/agenda.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "club/season_review.h"
#include "support/fixtures.h"

namespace boots {
namespace {

/// A league season at `week`, every match so far drawn; the cup was lost in round `cupRound` + 1 or goes on.
CareerState seasonAt(int week, int cupRound, bool knockedOut) {
    CareerState career = newCareer(false).career;
    career.week = week;
    career.cupMode = {.cupStatus = knockedOut ? CupStatus::Out : CupStatus::In, .cupRound = cupRound};
    for (int played = 0; played < week; ++played) {
        // Dividing the week by 3 gives the cup round it belongs to. With cupRound 0, week 2 gets a
        // result (2 / 3 = 0) but cup week 5 stays empty (5 / 3 = 1).
        if (!isCupWeek(played) || played / 3 <= cupRound) career.fixtureResult[played] = "1:1";
    }
    return career;
}

// Any opponent reads as "club", so the expected strings do not depend on whom the draw picked.
std::string told(const Engagement& engagement) {
    return engagement.opponent ? "club" : std::string(engagement.instead);
}

std::string toldStrip(const CareerState& career) {
    std::string text;
    for (const auto& slot : fixtureStrip(career)) {
        text += slot ? fmt::format("[{}{}]", slot->label, told(slot->engagement)) : "[]";
    }
    return text;
}

// Weeks count from 0 in the career but from 1 in the labels. At week 3 the strip holds the week
// just played (wk.3), the current one without a number, then 5 and 6; label 6 is index 5, a cup
// week.
TEST(FixtureStrip, TellsOfRestWeeksAndTheEndOfTheYear) {
    EXPECT_EQ(toldStrip(seasonAt(0, 0, false)), "[][club][2. club][3. club]");
    EXPECT_EQ(toldStrip(seasonAt(3, 0, true)), "[wk.3 club][club][5. club][6. No cup]");
    EXPECT_EQ(toldStrip(seasonAt(5, 0, true)), "[wk.5 club][No cup][7. club][8. club]");
    EXPECT_EQ(toldStrip(seasonAt(6, 0, true)), "[wk.6 No cup][club][8. club][9. No cup]");
    // Still in the cup but with no result for week 5, the strip shows dashes instead of "No cup".
    EXPECT_EQ(toldStrip(seasonAt(6, 0, false)), "[wk.6 ---][club][8. club][9. club]");
    EXPECT_EQ(toldStrip(seasonAt(19, 6, false)), "[wk.19 club][club][21. club][End of year]");
    EXPECT_EQ(toldStrip(seasonAt(20, 6, false)), "[wk.20 club][club][End of year][]");
    EXPECT_EQ(toldStrip(seasonAt(21, 7, false)), "[wk.21 club][End of year][][]");
}

TEST(FixtureStrip, TheLadderHasNoEnd) {
    CareerState career = newCareer(true).career;
    career.week = 21;
    EXPECT_EQ(toldStrip(career), "[wk.21 club][club][lv 23 club][lv 24 club]");
}

TEST(Agenda, NamesThePlayButtonAndTheCupRound) {
    struct Case {
        int week;
        int cupRound;
        bool knockedOut;
        std::string_view play, hubRound, leagueRound;
    };
    constexpr std::array<Case, 6> kCases{{
        {1, 0, false, "Play", "Round 1", "Round 1"},
        {11, 3, false, "Play CUP", "Round 4", "Round 4"},
        {14, 4, false, "Quarter\nfinals", "Quarter", "Round 5"},
        {17, 5, false, "Semi\nfinals", "Semi", "Semi-finals"},
        {20, 5, true, "Rest", "-", "Round 6"},
        {21, 7, false, "End year result", "Finals", "Champion"},
    }};
    for (const Case& c : kCases) {
        CareerState career = seasonAt(c.week, c.cupRound, c.knockedOut);
        // Must run before textAtmCup is read below.
        nameCupRound(career);
        EXPECT_EQ(playLabel(career), c.play);
        EXPECT_EQ(career.textAtmCup, c.hubRound);
        EXPECT_EQ(cupProgress(career.cupMode), c.leagueRound);
    }
}

// At week 7 the cup match of week 8 is known but that of week 11 is not. Once the user is out,
// week 8 keeps its club because it was played.
TEST(SeasonReview, KeepsTheCupDrawSecretBeyondTheNextRound) {
    EXPECT_EQ(told(seasonEngagement(seasonAt(7, 2, false), 8)), "club");
    EXPECT_EQ(told(seasonEngagement(seasonAt(7, 2, false), 11)), "---");
    EXPECT_EQ(told(seasonEngagement(seasonAt(9, 2, true), 8)), "club");
    EXPECT_EQ(told(seasonEngagement(seasonAt(9, 2, true), 11)), "No cup");
}

}  // namespace
}  // namespace boots
