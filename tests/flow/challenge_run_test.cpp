/*
 * Follows a challenge career up its ladder of opponents, where a step can be repeated, a cup step
 * is passed in any case and a beaten opponent can be challenged again from the history screen. The
 * fixture creates the career before each test, so the tests start at the hub on step 0. Steps
 * index career.leg, which gives the club whose name the screens must show.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "playthrough/creation.h"
#include "playthrough/match_day.h"

namespace boots {
namespace {

bool playsFor(const TeamRecord& club, PlayerCode code) {
    return std::find(club.squad.begin(), club.squad.end(), code) != club.squad.end();
}

class ChallengeRun : public testing::Test {
protected:
    ChallengeRun() { createCareer(driver, true); }

    const std::string& nameAt(int step) const { return game.tm[game.career.leg[step]].teamInfo.teamName; }

    /// From the history screen to the first screen after the match.
    void rechallenge(FixedResult result) {
        driver.tap("btnChallenge");
        startMatch(driver);
        finishMatch(driver, result);
    }

    MemoryStorage storage;
    Driver driver{storage, withDeveloperControls()};
    Game& game = driver.game();
};

TEST_F(ChallengeRun, GoesThroughARematchACupStepAndARechallenge) {
    // A draw does not pass the step, so the same opponent comes up for a second try.
    playMatchDay(driver, FixedResult::Draw);
    EXPECT_EQ(driver.text("txtRetry"), "The 2nd try.");
    EXPECT_EQ(driver.text("txtToFormation"), nameAt(0));

    playMatchDay(driver, FixedResult::Win);
    EXPECT_EQ(driver.text("txtRetry"), "");
    EXPECT_EQ(driver.text("animFix00.txtFixResult"), "1:0");

    playMatchDay(driver, FixedResult::Win);
    EXPECT_EQ(driver.text("txtPlay"), "Play CUP");
    playMatchDay(driver, FixedResult::Defeat);
    EXPECT_EQ(driver.text("txtToFormation"), nameAt(3)) << "the ladder passes a cup step whatever the result";

    driver.tap("btnToLeague");
    EXPECT_EQ(driver.text("txtCtmWeek"), "Last week");
    EXPECT_EQ(driver.text("txtCtmResult"), "0:1");
    EXPECT_FALSE(driver.shows("btnChallenge"));
    driver.tap("lstFixture.0");
    EXPECT_FALSE(driver.shows("btnPrevColor"));
    driver.tap("btnNextColor");
    EXPECT_EQ(driver.text("txtBtmName"), nameAt(1));

    // The history was moved from step 0 to step 1, so the match is played against that step's
    // club.
    rechallenge(FixedResult::Defeat);
    EXPECT_EQ(game.matchDay.opponent, game.career.leg[1]);
    returnToHub(driver);
    // Four match days, a draw, two wins and the cup defeat, plus the rechallenge make five days.
    // The repeated first step and the rechallenge add no week, which leaves three.
    EXPECT_EQ(game.career.day, 5);
    EXPECT_EQ(game.career.week, 3);
    EXPECT_EQ(game.career.resultIn(1), "1:0") << "a friendly leaves the record of its step alone";
}

TEST_F(ChallengeRun, PaysAFriendlyAfterARechallengeWhatTheHubPromised) {
    playMatchDay(driver, FixedResult::Win);
    driver.tap("btnToLeague");
    rechallenge(FixedResult::Draw);

    constexpr ClubNumber kStrongClub = 60;
    // Set before the return to the hub, because the promise is read from the hub's button as it
    // stands on arrival.
    game.career.FriendlyTm = kStrongClub;
    returnToHub(driver);
    const std::string promise = driver.text("btnFriendly.txtFixResult");
    const int money = game.atm().teamInfo.money;

    playMatch(driver, FixedResult::Win, "btnFriendly");
    // The blank after the amount matters: a gain of 4 must not match a promise of 40.
    EXPECT_TRUE(promise.starts_with(fmt::format("Win: ${} ", game.atm().teamInfo.money - money))) << promise;
    ASSERT_EQ(game.career.numCards(), 3);
    // The card must come from the friendly's own opponent and not from the club rechallenged
    // before it.
    EXPECT_TRUE(playsFor(game.tm[kStrongClub], game.career.AddtoScout.front()));
}

}  // namespace
}  // namespace boots
