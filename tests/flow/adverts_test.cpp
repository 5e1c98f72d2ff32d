/*
 * Checks the placard adverts by ticking them by hand and reading rewards and visible controls, and
 * the store link by tapping through a driven game.
 */
#include <gtest/gtest.h>

#include "playthrough/playthrough.h"

namespace boots {
namespace {

class Placards : public testing::Test {
protected:
    Placards() { ads.start("banner"); }

    /// The rewards granted in that many ticks.
    std::string rewardsWithin(int ticks) {
        // Joined without a separator, so "Team" means one reward and a double grant would read
        // "TeamTeam".
        std::string rewards;
        for (int tick = 0; tick < ticks; ++tick) {
            ads.advance();
            while (const auto event = ads.takeEvent()) rewards += event->rewardType;
        }
        return rewards;
    }

    bool shows(const char* control) { return !controlsNamed(ads, control).empty(); }

    PlacardAds ads;
};

}  // namespace

TEST_F(Placards, AKindWithoutAUnitNeverLoadsAndAnAdvertShowsOnce) {
    ads.load(AdKind::Interstitial, "");
    ads.loadAndShowRewardedVideo("", "Team");
    EXPECT_EQ(rewardsWithin(200), "");
    ads.showInterstitial();
    EXPECT_FALSE(shows("interstitialAd"));

    ads.load(AdKind::Interstitial, "unit");
    EXPECT_FALSE(ads.isReady(AdKind::Interstitial));
    // Loading takes ticks, so the advert is not ready at once; showing it then uses it up, as the
    // last check needs.
    rewardsWithin(30);
    ads.showInterstitial();
    EXPECT_TRUE(shows("interstitialAd"));
    EXPECT_FALSE(ads.isReady(AdKind::Interstitial));
}

TEST_F(Placards, AVideoRewardsOnlyWhoeverWatchesToTheEnd) {
    ads.loadAndShowRewardedVideo("unit", "Team");
    EXPECT_EQ(rewardsWithin(80), "");
    // The reward falls between tick 80 and tick 280 of the video; hiding the control at tick 80,
    // as below, must forfeit it.
    EXPECT_EQ(rewardsWithin(200), "Team");

    ads.loadAndShowRewardedVideo("unit", "Prize");
    rewardsWithin(80);
    controlsNamed(ads, "rewardedVideo").at(0).node->hide();
    EXPECT_EQ(rewardsWithin(200), "");
}

TEST_F(Placards, ADestroyedBannerCannotBeMadeVisible) {
    ads.showBanner();
    EXPECT_TRUE(shows("bannerAd"));
    ads.destroyBanner();
    ads.setBannerVisible(true);
    EXPECT_FALSE(shows("bannerAd"));
}

TEST(Links, TheStoreLinkUnlocksAndOpensOnlyAWebAddress) {
    for (const std::string address : {"", "file:///etc/passwd", "https://example.org/league"}) {
        // New for each address, so an unlock stored by one pass cannot satisfy the next.
        MemoryStorage storage;
        Driver driver(storage, {.settings = {{"leagueStorePage", address}}});
        driver.until("startPage");
        driver.tap("btnApp3");
        EXPECT_EQ(driver.device.lastOpened, address.starts_with("https") ? address : "");
        // The unlock and the notice come whether or not the address was opened.
        EXPECT_TRUE(driver.game().career.tempunlockClassic);
        EXPECT_TRUE(driver.shows("txtNotice"));
    }
}

}  // namespace boots
