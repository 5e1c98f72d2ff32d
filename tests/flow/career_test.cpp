/*
 * Plays careers through the named controls of a Driver and checks what the screens say against the
 * Game behind them. The fixture keeps one in-memory storage, one driver on it and two references
 * into the driver's game. A test calls begin first, since the weeks it counts belong to the
 * created career. Matches are then played with a fixed result, so weeks, money and points can be
 * worked out beforehand. Tests of saving look into the same storage again, through a second driver
 * or a preview.
 */
#include <gmock/gmock.h>

#include "playthrough/creation.h"
#include "playthrough/match_day.h"
#include "state/saved_career.h"

namespace boots {
namespace {

using enum FixedResult;
using testing::HasSubstr;

class Career : public testing::Test {
protected:
    void begin(bool challengeMode) { createCareer(driver, challengeMode); }

    // The number of match days is settled before the first is played, for example 6 - 4 = 2 from
    // week 4 to week 6. A match day that fails to advance the week thus ends in the failed
    // assertion and not in an endless loop. ASSERT_EQ returns from this helper only, so the
    // calling test still runs on.
    void playUntilWeek(int week, FixedResult result) {
        for (int matchDays = week - career.week; matchDays > 0; --matchDays) playMatchDay(driver, result);
        ASSERT_EQ(career.week, week);
    }

    // Valid once the season's 14 league matches are played. One club's win is another's defeat, so
    // a surplus such as 12 - 1 = 11 has to be balanced by -11 among the other clubs.
    void expectTheTableToAddUp() {
        int surplusWins = 0;
        for (const ClubNumber club : career.leg) {
            const LeagueLine& line = game.tm[club].leagueLine;
            EXPECT_EQ(line.wins + line.draws + line.losses, 14) << club;
            surplusWins += line.wins - line.losses;
        }
        EXPECT_EQ(surplusWins, 0);
    }

    int money() const { return game.atm().teamInfo.money; }

    // The order of these members matters: the driver is built on the storage and the references on
    // the driver's game. They are bound before a career exists, so they rely on the driver keeping
    // one Game object and filling it anew.
    MemoryStorage storage;
    Driver driver{storage, withDeveloperControls()};
    Game& game = driver.game();
    const CareerState& career = game.career;
};

}  // namespace

TEST_F(Career, ALeagueSeasonLeadsThroughCupTiesRestWeeksAndAFriendlyIntoTheNext) {
    begin(false);
    playUntilWeek(3, Win);
    playMatchDay(driver, Draw);
    // Weeks 4 and 5 are lost: one is the cup tie that ends the cup run, the other the single
    // league defeat in the final record.
    playUntilWeek(6, Defeat);
    EXPECT_TRUE(career.cupMode.knockedOut());

    while (!driver.shows("btnFriendly") && !career.seasonOver()) playMatchDay(driver, Win);
    // A friendly takes up a day but no week, so the week has to read the same afterwards.
    const int week = career.week;
    playMatch(driver, Win, "btnFriendly");
    EXPECT_NE(driver.screen(), "matchResultScreen");
    returnToHub(driver);
    EXPECT_EQ(career.week, week);

    playUntilWeek(seasonLength, Win);
    // The sum is 14 league matches, two cup ties up to the knock-out and one friendly; rest weeks
    // add no day. The save was written once for each of these days.
    EXPECT_EQ(career.day, 14 + 2 + 1);
    EXPECT_EQ(storage.writes, career.day);
    expectTheTableToAddUp();

    const int moneyBefore = money();
    driver.tap("btnToFormation");
    // Twelve wins at three points and one draw at one point make 37.
    EXPECT_EQ(driver.text("txtAtmLegResult"), "12W 1D 1L - 37Pts");
    EXPECT_EQ(driver.text("txtAtmLeg"), "Champion");
    EXPECT_EQ(driver.text("txtlegDiv"), "J-2");
    EXPECT_EQ(driver.text("txtMsg"), "to next division");
    EXPECT_EQ(driver.text("txtAtmMoney1"), "Money +$350");
    EXPECT_EQ(driver.text("txtCupStatus"), "Knocked-out in round 2");
    driver.tap("btn42");
    EXPECT_EQ(driver.text("txtCupStatus"), "Knocked-out in \n2nd match");
    returnToHub(driver);

    EXPECT_EQ(money(), moneyBefore + 350);
    // The return to the hub has started the next season, so week, cup and league figures begin
    // again from nothing.
    EXPECT_EQ(career.week, 0);
    EXPECT_EQ(career.cupMode, CupMode{});
    EXPECT_EQ(game.atm().leagueLine.wins, 0);
    EXPECT_GE(career.opponentIn(0), 11);
    playMatchDay(driver, Win);
    EXPECT_EQ(career.resultIn(0), "1:0");
}

TEST_F(Career, TheCupFinalLeadsStraightToTheSeasonsEndAndTheCupIsCountedOnce) {
    begin(false);
    // Stops one week short, so that the final is played by playMatch and the driver stays on its
    // result page.
    playUntilWeek(seasonLength - 1, Win);
    for (PlayerRecord& player : game.ply) player.profile.scoutState = ScoutState::Collected;
    playMatch(driver, Win);
    EXPECT_EQ(driver.text("txtMsg"), "Champion!");
    EXPECT_EQ(driver.text("icnCup1.txtCup"), "7");

    // Read after the final, so the difference checked at the end is just the league's 350 and the
    // cup's 530, together 880.
    const int moneyBefore = money();
    driver.tap("btnEndSeason");
    expectTheTableToAddUp();
    EXPECT_EQ(driver.text("txtCupStatus"), "Winner!");
    EXPECT_EQ(driver.text("txtAtmMoney2"), "Money +$530");
    // The second page shows the cup money again, yet the honour and the payment below must count
    // it once.
    driver.tap("btn42");
    EXPECT_EQ(driver.text("txtAtmMoney2"), "Money +$530");
    EXPECT_EQ(driver.control("animCup").frame, 1);
    returnToHub(driver);
    EXPECT_EQ(career.cupMode.cupHonour, 1);
    EXPECT_EQ(money(), moneyBefore + 350 + 530);
}

TEST_F(Career, TheResultPageTellsOfADefeatAndOfAShootout) {
    begin(true);
    playMatch(driver, Defeat);
    EXPECT_EQ(driver.text("txtMsg"), "Re-match");
    EXPECT_EQ(driver.text("txtAScoreboard"), "");
    EXPECT_EQ(driver.control("icnWinnerSide").frame, 3);
    EXPECT_FALSE(driver.shows("btnEndSeason"));
    returnToHub(driver);
    playUntilWeek(2, Win);

    playMatch(driver, Draw);
    // A fixed draw leaves the shootout open, so the expected texts and frames follow from the
    // penalties that were really scored.
    const PerSide<int> penalties = game.matchDay.outcome.penScore;
    const bool through = penalties[Side::A] > penalties[Side::B];
    EXPECT_EQ(driver.text("txtMsg"), through ? "Go round 2" : "Knocked-out");
    EXPECT_EQ(driver.control("icnWinnerSide").frame, through ? 1 : 3);
    EXPECT_EQ(driver.control("bg").frame, 2);
    EXPECT_TRUE(driver.shows("txtPenality"));
}

TEST_F(Career, AWinShowsItsCardsInTheOrderTheyWereTaken) {
    begin(true);
    // The write goes through game because career is a const view. A win over this club brings the
    // three cards that the assertion below demands.
    game.career.leg[0] = 60;
    playMatch(driver, Win);
    driver.tap("btn41");

    ASSERT_EQ(career.numCards(), 3);
    for (int place = 1; place <= 3; ++place) {
        const PlayerProfile& card = game.ply[career.AddtoScout[place - 1]].profile;
        EXPECT_EQ(driver.text("txtAddedScout" + std::to_string(place)), shortName(card));
        EXPECT_EQ(driver.text("txtShow" + std::to_string(place)), std::to_string(card.overall));
    }
    EXPECT_EQ(driver.text("txtAddedScout4"), "");
    EXPECT_FALSE(driver.shows("animShow4"));
    driver.tap("btn41b");
    EXPECT_EQ(driver.screen(), "loadingScreen");
}

TEST_F(Career, TheNextStartFindsTheSameCareerTacticsAndArrows) {
    begin(false);
    driver.tap("btnToFormation");
    for (const char* next :
         {"cmbTactic1.btnTacticNext", "cmbTactic3.btnTacticNext", "cmbTactic5.btnTacticNext"}) {
        driver.tap(next);
    }
    driver.drag("btnsFomation.btnPly6", "btnPlyAtt1");
    // A copy, so that the later comparisons are made with the tactics as they stood before the
    // match.
    const Tactics tactics = game.tactics;
    // Without a real arrow here, the comparison after the restart could pass with no arrow saved
    // at all.
    ASSERT_TRUE(tactics.atactArow()[6].attack);
    startMatch(driver);
    finishMatch(driver, Win);

    // The second driver starts on the same storage while the first is still alive, so the two
    // games can be compared directly.
    Driver nextStart(storage, withDeveloperControls(2));
    const Game& resumed = nextStart.game();
    returnToHub(nextStart);
    EXPECT_EQ(resumed.career.week, 1);
    EXPECT_EQ(resumed.career.fixture, career.fixture);
    EXPECT_EQ(resumed.career.resultIn(0), "1:0");
    EXPECT_EQ(resumed.atm().squad, game.atm().squad);
    EXPECT_EQ(resumed.atm().teamInfo.money, money());
    EXPECT_EQ(resumed.tactics, tactics);

    playMatchDay(nextStart, Draw);
    EXPECT_EQ(resumed.tactics, tactics);
    EXPECT_EQ(resumed.atm().teamInfo.formation, game.atm().teamInfo.formation);
}

TEST_F(Career, AFailedSaveIsOwnedUpToAndMadeGoodByTheNextMatch) {
    begin(true);
    playMatchDay(driver, Win);
    storage.full = true;
    playMatch(driver, Win);
    EXPECT_THAT(driver.text("txtNotice"), HasSubstr("could not be saved"));
    returnToHub(driver);
    driver.tick(10 * kTicksPerSecond);
    // The first notice has to be gone, or the check after the friendly could pass on the old one.
    ASSERT_FALSE(driver.shows("txtNotice"));

    driver.tap("btnToLeague");
    playMatch(driver, Defeat, "btnChallenge");
    EXPECT_THAT(driver.text("txtNotice"), HasSubstr("could not be saved"));
    returnToHub(driver);
    // The second win took the career to week 2 and the friendly added none, but storage still
    // holds the save of week 1.
    EXPECT_EQ(previewSavedCareer(game.database, storage).week, 1);

    storage.full = false;
    playMatchDay(driver, Win);
    // One successful save brings the record from week 1 to week 3, the week missed in between
    // included.
    EXPECT_EQ(previewSavedCareer(game.database, storage).week, 3);
}

TEST_F(Career, TheCrestClimbsToItsDivisionAndStaysThere) {
    begin(false);
    // The last frame is 50 times the row's number: 3 * 50 = 150 and 15 * 50 = 750.
    for (const auto& [legDivision, row, lastFrame] :
         {std::tuple{11, "txtLeague03", 150}, {73, "txtLeague15", 750}}) {
        game.career.legDivision = legDivision;
        driver.tap("btnToLeague");
        driver.tap("btnToLeagueList");
        driver.tick(60);
        EXPECT_EQ(driver.control(row).color, Color{0x6699FF});
        EXPECT_EQ(driver.control("animCrest").frame, lastFrame);
        EXPECT_EQ(driver.control("animCrest.icnCrest").box.centre().x, driver.control(row).box.centre().x);
        driver.tap("btn48");
        EXPECT_EQ(driver.screen(), "leagueScreen");
        returnToHub(driver);
    }
}

TEST(ResultAdvert, ComesFortyTicksLaterWhateverIsShownByThen) {
    MemoryStorage storage;
    DriverOptions options = withDeveloperControls();
    options.settings.emplace_back("interstitialAdUnit", "house");
    Driver driver(storage, options);
    createCareer(driver, true);
    playMatch(driver, Defeat);
    // Leaves the page on which the match ended, since the advert must come wherever the player is
    // by then. It is still absent after 35 ticks and present after 35 + 5 = 40.
    driver.tap("btn41");
    driver.tick(35);
    EXPECT_FALSE(driver.shows("interstitialAd"));
    driver.tick(5);
    EXPECT_TRUE(driver.shows("interstitialAd"));
}

}  // namespace boots
