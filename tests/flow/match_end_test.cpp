/*
 * Follows cup ties and a friendly from kick-off to the result page, through extra time and
 * penalties where the score is level. The match is really played, but playPeriod() writes the
 * wanted score back before each tick, so the test decides which page comes next. The outcome of
 * the match day is then compared with what the pages say.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "playthrough/creation.h"
#include "playthrough/match_day.h"

namespace boots {
namespace {

struct MatchEnd : testing::Test {
    MatchEnd() { createCareer(driver, true); }

    // Wins every match on the way and stops in the first week with a cup tie, at its kick-off
    // page.
    void reachTheCup() {
        while (!driver.game().career.cupWeek()) playMatchDay(driver, FixedResult::Win);
        driver.tap("btnToFormation");
        startMatch(driver);
    }

    /// Plays up to the next page, with the score held where the test wants it.
    void playPeriod(PerSide<int> score) {
        // Ends when the match leaves its page. A goal scored in play is overwritten before the
        // next tick, so it cannot decide the tie.
        while (driver.screen() == "liveMatchScreen") {
            for (const Side side : kSides)
                driver.app.matchScene().match01().state().teams[side].score = score[side];
            driver.tick();
        }
    }

    void playNinetyLevelMinutes() {
        driver.tap("btnStarter");
        playPeriod({{1, 1}});
        // Leads from the half-time page back into play for the second half.
        for (const char* control : {"btn34a", "btn33a"}) driver.tap(control);
        playPeriod({{1, 1}});
    }

    std::string keeperOf(Side side) {
        return shortName(driver.game().playerAt(driver.game().club(side), 0).profile);
    }

    MemoryStorage storage;
    Driver driver{storage, withDeveloperControls()};
    // A reference into the driver's game, so it must be declared after the driver and shows each
    // change as it happens.
    const MatchOutcome& outcome = driver.game().matchDay.outcome;
};

TEST_F(MatchEnd, ALevelCupTieGoesThroughExtraTimeAndPenalties) {
    reachTheCup();
    playNinetyLevelMinutes();
    ASSERT_EQ(driver.screen(), "extraTimeScreen");
    EXPECT_EQ(driver.text("statName1"), keeperOf(Side::A));
    // Turns the table to the other side, which the full-time page must remember.
    driver.tap("btnAtmStat3");
    driver.tap("btn35u");
    playPeriod({{2, 2}});

    ASSERT_EQ(driver.screen(), "fullTimeScreen");
    EXPECT_EQ(driver.text("statName1"), keeperOf(Side::B)) << "the table keeps its side from page to page";
    EXPECT_EQ(driver.text("txtEndMatch"), "Go Penality");
    // The count already holds the cheers from before the shoot-out, so only the difference belongs
    // to the penalties.
    const int cheers = driver.audio.timesPlayed[Sound::sndGoal];
    driver.tap("btn35a");

    // The winner may be shown, and the way out opened, only from frame 705 on; leaving earlier
    // would end the tie without a result.
    while (driver.control("animPenality").frame < 705) {
        ASSERT_FALSE(driver.shows("btnPenFinish")) << "there is no result yet";
        driver.tick();
    }
    const int ours = outcome.penScore[Side::A];
    const int theirs = outcome.penScore[Side::B];
    EXPECT_NE(ours, theirs);
    EXPECT_EQ(driver.text("txtPenA") + ':' + driver.text("txtPenB"), fmt::format("{}:{}", ours, theirs));
    EXPECT_EQ(driver.text("txtPenalityWinner"), ours > theirs ? "You Win!" : "You Lose");
    // Goals of both sides are cheered, so 4:3 must add seven.
    EXPECT_EQ(driver.audio.timesPlayed[Sound::sndGoal] - cheers, ours + theirs);
    const Control firstKick = driver.control("txtPenB1");
    const bool scored = driver.control("iconPenB1").frame == 2;
    EXPECT_TRUE(firstKick.text.ends_with(scored ? " goal!" : " miss")) << firstKick.text;
    EXPECT_EQ(firstKick.color, Color{scored ? 0x00FF00U : 0x999999U});

    driver.tap("btnPenFinish");
    EXPECT_EQ(driver.screen(), "matchResultScreen");
    // Goals from the shoot-out are kept apart and do not change the 2:2.
    EXPECT_EQ(outcome.score, (PerSide<int>{{2, 2}}));
    EXPECT_EQ(driver.game().career.cupMode.cupRound, ours > theirs ? 1 : 0);

    // The focus goes and returns after the match has ended, when the crowd must stay silent.
    driver.focus(false);
    driver.focus(true);
    EXPECT_EQ(driver.screen(), "matchResultScreen");
    EXPECT_FALSE(driver.audio.crowdIsOn) << "the match no longer hears the device";
}

TEST_F(MatchEnd, AWinnerInExtraTimeEndsTheTie) {
    reachTheCup();
    playNinetyLevelMinutes();
    driver.tap("btn35u");
    playPeriod({{2, 1}});
    EXPECT_EQ(driver.text("txtEndMatch"), "End Match");
    driver.tap("btn35a");
    EXPECT_EQ(driver.screen(), "matchResultScreen");
    // No shoot-out took place, so both its scores are still zero.
    EXPECT_EQ(outcome.penScore, PerSide<int>{});
}

TEST_F(MatchEnd, AFriendlyMayEndLevelEvenInACupWeek) {
    reachTheCup();
    // Set after the cup tie has been reached, so that a friendly is played in a week where a level
    // score would otherwise lead to extra time.
    driver.game().career.isFriendly = true;
    playNinetyLevelMinutes();
    ASSERT_EQ(driver.screen(), "fullTimeScreen");
    EXPECT_EQ(driver.text("txtEndMatch"), "End Match");
    driver.tap("btn35a");
    EXPECT_EQ(driver.game().career.day, 3) << "the result has been counted";
}

}  // namespace
}  // namespace boots
