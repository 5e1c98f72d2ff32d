/*
 * Checks the loading page and the news page that follows it: the welcome of a new club, the
 * pictures for transfers, the line about a signing and the tips. Most tests change the career
 * directly and then enter a page through the app, because the page shows what the career holds
 * when it is entered.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/text.h"
#include "playthrough/creation.h"
#include "season/screens/tip_cards.h"
#include "season/screens/tips.h"
#include "support/fixtures.h"

namespace boots {
namespace {

class Loading : public testing::Test {
protected:
    void startCareer(bool challengeMode) {
        reachTeamName(driver, challengeMode);
        driver.tap("btnCreate03");
        driver.until("loadingScreen");
    }

    // Enters the page again past its beginning and lets it run for five ticks, so that its texts
    // reflect whatever the test has just changed.
    void loadAgain() {
        driver.app.moveTo(ScreenId::loadingScreen, kLoadingPassFrame);
        driver.tick(5);
    }

    MemoryStorage storage;
    Driver driver{storage};
};

TEST_F(Loading, ANewClubWelcomesItsManagerAndThenItsStar) {
    startCareer(true);
    driver.until("newsScreen");
    EXPECT_TRUE(driver.text("txtSignningPly").starts_with(isolated("Mr. Marlow") + " joins "));
    EXPECT_EQ(driver.text("txtPlyAge0"), "25 age, 170cm, Right ft");
    EXPECT_EQ(driver.control("animManager").frame, 2);

    // A copy of the generator. Drawing a number moves a generator on, so the check below compares
    // the next number of both: they agree only if nothing was drawn in between.
    const Random chanceBefore = driver.game().random;
    driver.tap("btnMenu01");
    driver.until("newsScreen", 3);
    const PlayerProfile& star = driver.game().ply[driver.game().career.joinPly.newsPlayer].profile;
    EXPECT_EQ(driver.text("txtJoiningPly"), shortName(star));
    EXPECT_EQ(driver.control("txtShowB8").color, ratingColourLadder(star.overall));
    EXPECT_EQ(driver.control("animManager").frame, 1);
    EXPECT_EQ(driver.game().random.fraction(), Random(chanceBefore).fraction())
        << "the season was drawn again";

    driver.tap("btnMenu01");
    EXPECT_EQ(driver.screen(), "hubScreen");
}

TEST_F(Loading, EachKindOfNewsHasItsPictureAndOnlyArrivalsShine) {
    createCareer(driver, false);
    for (const NewsKind kind : {NewsKind::Given, NewsKind::Bought, NewsKind::Released, NewsKind::Sold}) {
        // The kinds are numbered from 0 and the pictures from 1, with the two arrivals first.
        // Given has picture 1 and Bought 2, hence the limit of 2 for the shine.
        const int picture = static_cast<int>(kind) + 1;
        driver.game().career.week = picture;
        driver.game().career.joinPly = {true, 1, kind};
        driver.app.moveTo(ScreenId::newsScreen);
        driver.tick(12);
        driver.app.draw();
        EXPECT_EQ(driver.control("animTransfer").frame, picture);
        EXPECT_EQ(driver.shows("animShinning"), picture <= 2);
    }
}

TEST_F(Loading, ASigningReplacesTheRetryLine) {
    createCareer(driver, true);
    Game& game = driver.game();
    // Counts the tries already made, so 2 reads as the 3rd.
    game.career.retry = 2;
    loadAgain();
    EXPECT_EQ(driver.text("txtLoading"), "The 3rd try.");

    // Takes the first player of club 69 out of his squad and puts him first among the free
    // players, leaving his old place empty. Club 70 then gets the money to sign him while the page
    // loads.
    const PlayerCode freed = game.tm[freeTm].squad[0] = std::exchange(game.tm[69].squad[0], emptyCode);
    game.tm[70].teamInfo.money = 5000;
    loadAgain();
    EXPECT_EQ(driver.text("txtLoading"), unframed(game.ply[freed].profile.surname) + " signed to " +
                                             game.tm[70].teamInfo.teamName + ".");
}

// Drawing fails on a picture that the tables name wrongly.
TEST_F(Loading, EveryTipCanBeReachedAndDrawn) {
    createCareer(driver, true);
    std::set<int> seen;
    for (int taps = 0; taps < 1000 && seen.size() < kTipCount; ++taps) {
        // The page moves on by itself when its time is up, so it is entered again whenever that
        // has happened.
        if (driver.screen() != "loadingScreen") loadAgain();
        // A tip is drawn only the first time it comes up, as the insertion fails for one already
        // seen.
        if (seen.insert(driver.control("animTips").frame).second) driver.app.draw();
        driver.tap("btnTipsNext");
    }
    EXPECT_EQ(seen.size(), kTipCount);
    // The set is sorted, so its first entry is the lowest frame.
    EXPECT_EQ(*seen.begin(), kFirstTipFrame);
}

TEST(Chores, EachHasItsKeepsake) {
    for (const Chore& chore : kChores) {
        EXPECT_NO_THROW(testAssets().read("art/keepsakes/" + std::string(chore.keepsake) + ".svg"));
    }
}

}  // namespace
}  // namespace boots
