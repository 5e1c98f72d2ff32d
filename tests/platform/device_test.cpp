/*
 * Checks which addresses may be opened, how a value is added to a query, and how build settings
 * load and refuse bad input.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include "platform/build_settings.h"
#include "support/fixtures.h"

namespace boots {

TEST(Links, OnlyPlainWebAddressesPass) {
    for (const char* address : {"http://example.org", "https://example.org/a?b=c%20d#e"}) {
        EXPECT_TRUE(isWebAddress(address)) << address;
    }
    // A valid scheme is not enough: a missing host, a space, a backtick or a line break also leads
    // to refusal.
    for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                                "https://a.org/ --kiosk", "https://a.org/`id`", "https://a.org/\n", "?u="}) {
        EXPECT_FALSE(isWebAddress(address)) << address;
    }
}

TEST(Links, AQueryValueIsEncoded) {
    EXPECT_EQ(withQuery("https://a.org/p", "u", "https://a.org/é"),
              "https://a.org/p?u=https%3A%2F%2Fa.org%2F%C3%A9");
    // An existing query is continued with an ampersand, and the fragment stays last, since
    // anything after the hash belongs to it.
    EXPECT_EQ(withQuery("https://a.org/?x=1#top", "u", "b"), "https://a.org/?x=1&u=b#top");
}

TEST(BuildSettings, AsShippedNobodyIsInterruptedOrLedAway) {
    BuildSettings settings = loadBuildSettings(testAssets());
    EXPECT_EQ(settings.interstitialAdUnit + settings.dayHundredAdUnit + settings.leagueStorePage +
                  settings.trialStorePage + settings.makerAppStorePage + settings.socialPage,
              "");
    EXPECT_FALSE(settings.developerControls);

    // A misspelt name and a value that is not a boolean both throw instead of being ignored.
    EXPECT_THROW(settings.set("developerControl", "true"), std::invalid_argument);
    EXPECT_THROW(settings.set("developerControls", "perhaps"), std::invalid_argument);
    EXPECT_THROW(loadBuildSettings(Assets("/nowhere")), AssetError);
}

}  // namespace boots
