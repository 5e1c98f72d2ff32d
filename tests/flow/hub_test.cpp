/*
 * Checks what the hub offers from one visit to the next: the daily gift, the video for a tired
 * squad, transfer offers, rest weeks and the way to the league screen. The hub is set up on
 * arrival, so the tests change the Game or the clock directly and then call revisit before they
 * look. Time runs in two ways here: moveClock shifts the calendar by seconds, while tick lets the
 * running game go on.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "club/daily_bonus.h"
#include "playthrough/creation.h"

namespace boots {
namespace {

constexpr double kSecondsInADay = 24 * 60 * 60;
constexpr int kTicksToLoadAVideo = 10;
constexpr int kTicksToWatchAVideo = 120;

class Hub : public testing::Test {
protected:
    // Gives the whole squad one value, so the average the tests read equals the value set here.
    void setCondition(double condition) {
        forEachSquadPlayer(driver.game(),
                           [=](PlayerRecord&, SquadStats& stats) { stats.condition = condition; });
    }

    /// Leaves the hub and comes back, so that it is set up anew.
    void revisit() {
        driver.tap("btnToLeague");
        // btnToLeague leads to a different screen in a league career than in a challenge career,
        // and the two have different buttons back.
        driver.tap(driver.screen() == "leagueScreen" ? "btnToMenu" : "btnToMenu2");
    }

    MemoryStorage storage;
    Driver driver{storage, withDeveloperControls()};
};

/// A name reads the same way in the heading as in a sentence's isolate: led by Hebrew, from right to left, so
/// that "כהן FC" shows as "FC כהן" does.
TEST(ClubHeading, ShowsANameInTheDirectionOfItsFirstStrongLetter) {
    const auto heading = [](const char* teamName) {
        MemoryStorage storage;
        Driver driver(storage);
        reachTeamName(driver, false);
        driver.type("txtMyTeam", teamName);
        driver.tap("btnCreate03");
        returnToHub(driver);
        // The text keeps the typed order whichever way it is drawn, so the direction can be
        // compared in the pixels alone.
        EXPECT_EQ(driver.text("txtAtmName"), teamName);
        return driver.pixelsOf("txtAtmName");
    };
    EXPECT_EQ(heading("כהן FC"), heading("FC כהן"));
}

TEST_F(Hub, GivesOneGiftForEachDayOfTheClock) {
    createCareer(driver, true);
    // Two minutes short of a full day there is no gift yet. The next 120 seconds complete the day
    // and bring it.
    driver.moveClock(kSecondsInADay - 120);
    revisit();
    ASSERT_EQ(driver.screen(), "hubScreen");

    driver.moveClock(120);
    revisit();
    ASSERT_EQ(driver.screen(), "dailyBonusScreen");
    EXPECT_FALSE(driver.shows("btnConfirm"));
    EXPECT_FALSE(driver.control("btnDailyBonus01").tappable) << "a fit eleven has only the money to take";
    driver.tap("btnDailyBonus02");
    EXPECT_EQ(driver.text("txtMoney"), "30$ +10$");
    driver.tap("btnConfirm");
    EXPECT_EQ(driver.text("txtAtmMoney"), "$40");
    EXPECT_EQ(driver.text("txtLstIncome"), "+$10");

    setCondition(99);
    driver.moveClock(kSecondsInADay);
    revisit();
    // The second tap replaces the first choice: the money goes back to a plain 40 and the confirm
    // button moves under the condition gift.
    driver.tap("btnDailyBonus02");
    driver.tap("btnDailyBonus01");
    EXPECT_EQ(driver.text("txtInfo1"), "99% > 104%");
    EXPECT_EQ(driver.text("txtMoney"), "40$");
    EXPECT_EQ(driver.control("btnConfirm").box.x, driver.control("btnDailyBonus01").box.x);
    driver.tap("btnConfirm");
    // The page announced 99 + 5 = 104, but the condition stops at 100.
    EXPECT_EQ(averageCondition(driver.game()), 100);
    EXPECT_EQ(driver.text("txtAtmMoney"), "$40");
}

TEST_F(Hub, OffersATiredElevenAVideoWhoseRewardOutlivesTheVisit) {
    createCareer(driver, true);
    setCondition(80);
    revisit();
    // Gives the video time to load, so that the missing button is due to the condition of 80 and
    // not to the loading.
    driver.tick(kTicksToLoadAVideo);
    EXPECT_FALSE(driver.shows("btnAdvert2"));

    setCondition(70);
    revisit();
    // Needs no further ticks, as the video loaded during the wait above is still unused.
    EXPECT_EQ(driver.text("btnAdvert2"), "70%+3%");
    driver.tap("btnAdvert2");
    driver.tick(kTicksToWatchAVideo);
    EXPECT_EQ(averageCondition(driver.game()), 73);
    EXPECT_FALSE(driver.shows("btnAdvert2"));

    // The watched video is used up, so a new one has to load before the offer returns.
    revisit();
    driver.tick(kTicksToLoadAVideo);
    driver.tap("btnAdvert2");
    // Leaves the hub while the video runs. The reward must still arrive, 73 + 3 = 76.
    driver.app.moveTo(ScreenId::historyScreen);
    driver.tick(kTicksToWatchAVideo);
    EXPECT_EQ(averageCondition(driver.game()), 76);
}

TEST_F(Hub, CountsOffersButNotListedPlayers) {
    createCareer(driver, true);
    Game& game = driver.game();
    EXPECT_EQ(driver.control("animNotify4").frame, 7);

    // Seven players get the same figures and the one in slot 6 is then listed. That leaves slots 0
    // to 5, so the notice counts 6 and names the player in slot 5.
    for (int slot = 0; slot < 7; ++slot) {
        game.playerAt(game.atm(), slot).squadStats = SquadStats{.appearances = 1, .ratingSum = 19};
    }
    game.playerAt(game.atm(), 6).profile.scoutState = ScoutState::Listed;
    revisit();
    EXPECT_EQ(driver.control("animNotify4").frame, 6);
    EXPECT_EQ(driver.text("txtOffered"),
              "Offer: " + isolated(shortName(game.playerAt(game.atm(), 5).profile)));
}

TEST_F(Hub, RestsThroughACupWeekAndStopsAtTheEndOfTheYear) {
    createCareer(driver, false);
    driver.game().career.cupMode.cupStatus = CupStatus::Out;
    // Two skipped days lead from week 0 to week 2, a cup week. Out of the cup, the club has
    // neither a tie nor a friendly then.
    driver.tap("btnSkipDay");
    driver.tap("btnSkipDay");
    revisit();
    EXPECT_EQ(driver.text("txtPlay"), "Rest");
    EXPECT_FALSE(driver.shows("btnFriendly"));
    driver.tap("btnToFormation");
    driver.until("leagueScreen");
    // Rows count from 1, so row 4 is week 3: the rest week was passed on the way to this screen.
    EXPECT_EQ(driver.text("txtNum4"), "vs");
    EXPECT_EQ(driver.text("tableName6"), "No cup");

    returnToHub(driver);
    driver.tap("btnDayPlus");
    driver.until("leagueScreen");
    EXPECT_EQ(driver.text("txtWeek"), "22");
    EXPECT_EQ(driver.control("tableName22").color, Color{0xFFAA00});

    returnToHub(driver);
    // One more day after the week shown as 22 ends the year, and the same button now leads to the
    // season's result.
    driver.tap("btnSkipDay");
    revisit();
    EXPECT_EQ(driver.text("txtPlay"), "End year result");
    driver.tap("btnToFormation");
    EXPECT_EQ(driver.screen(), "seasonEndScreen");
}

TEST_F(Hub, LeadsToALeagueTableInRankedOrderFixturesThatScrollAndTheCupTie) {
    createCareer(driver, false);
    Game& game = driver.game();
    TeamRecord& last = game.tm[game.career.leg[0]];
    // The user's club held first place and this one the eighth. After the exchange, the table must
    // follow leaguePos and not the order of career.leg.
    std::swap(last.leagueLine.leaguePos, game.atm().leagueLine.leaguePos);
    driver.tap("btnToLeague");
    EXPECT_EQ(driver.text("tableName01"), last.teamInfo.teamName);
    EXPECT_EQ(driver.text("txtAtmLeg"), "8th");
    EXPECT_EQ(driver.control("tablePoint08").color, Color{0xDD3300});
    const ClubNumber cupOpponent = game.career.cup[game.career.cupMode.cupRound];
    EXPECT_EQ(driver.text("txtCupNameA"), game.atm().teamInfo.teamName) << "names are fitted, not cut short";
    EXPECT_EQ(driver.text("txtCupNameB"), game.tm[cupOpponent].teamInfo.teamName);

    const Rect fixtures = driver.control("lstFixture").box;
    driver.pointer(PointerEvent::Type::Press, fixtures.centre());
    // The pointer is held at the list's upper left corner and not released, so the list goes on
    // scrolling during the ticks until row 22 is in view.
    driver.pointer(PointerEvent::Type::Move, fixtures.origin());
    driver.tick(60);
    EXPECT_TRUE(fixtures.contains(driver.control("tableName22").box.centre()));
}

}  // namespace
}  // namespace boots
