// Short samples of what tools/soak does at length.

#include <gtest/gtest.h>

#include "playthrough/long_career.h"
#include "playthrough/monkey.h"

namespace boots {

TEST(LongUse, ALeagueSeasonWithTransfersTrainingAndRestartsStaysSound) {
    // The limits below make sure that the season really held matches, purchases, upgrades and
    // restarts, and did not pass by doing nothing.
    const CareerSummary career = playLeagueSeasons(1, 3);
    EXPECT_GE(career.matches, 15);
    EXPECT_GT(career.purchases, 0);
    EXPECT_GT(career.upgrades, 0);
    EXPECT_GT(career.restarts, 0);
}

TEST(LongUse, SoDoesAStretchOfTheLadder) {
    EXPECT_EQ(climbLadder(9, 4).week, 9);
}

class RoughUse : public testing::TestWithParam<std::tuple<bool, bool>> {};

// Runs for all four combinations of adverts and developer controls. The fixed seed gives the
// monkey the same choices on each run, so a failure can be repeated.
TEST_P(RoughUse, RandomInputsFindNoCrashAndNoDeadEnd) {
    const auto [adverts, developerControls] = GetParam();
    const auto arrivals =
        letMonkeyLoose(4000, {.seed = 5, .adverts = adverts, .developerControls = developerControls});
    // Random taps that never got as far as a match would have tested little.
    EXPECT_TRUE(arrivals.contains("liveMatchScreen"));
}

INSTANTIATE_TEST_SUITE_P(AdvertsAndDeveloperControls, RoughUse,
                         testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace boots
