/*
 * Checks when the daily bonus falls due and what the condition gift does to the squad. Times are
 * plain millisecond counts, so no real clock is involved.
 */
#include "club/daily_bonus.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace boots {
namespace {

constexpr DateTime kDay = DateTime{24} * 60 * 60 * 1000;

TEST(DailyBonus, IsDueAWholeDayAfterTheLastReset) {
    CareerState career{};
    career.myBirthDate = 5 * kDay;
    career.dailyPlayTimes = -3;
    EXPECT_FALSE(dailyBonus(career, 2 * kDay));
    EXPECT_FALSE(dailyBonus(career, 6 * kDay - 1));
    // The gap of 86,399,999 ms is cut to whole seconds, one short of a day.
    EXPECT_EQ(career.diffDays, 86399);

    EXPECT_TRUE(dailyBonus(career, 6 * kDay));
    EXPECT_EQ(career.dailyPlayTimes, 10);
    EXPECT_FALSE(dailyBonus(career, 6 * kDay));
}

TEST(DailyBonus, ConditionReachesTheBenchAndStopsAtFull) {
    Game game = newCareer(true);
    SquadStats& starter = *game.playerAt(game.atm(), 3).squadStats;
    SquadStats& substitute = *game.user().squadStats;
    substitute.condition = 50;
    EXPECT_FALSE(canTakeGift(game, DailyGift::Condition));

    starter.condition = 97.5;
    // Ten starters at 100 and one at 97.5 average 99.77, which is cut to 99; the substitute's 50
    // does not count.
    EXPECT_EQ(averageCondition(game), 99);
    ASSERT_TRUE(canTakeGift(game, DailyGift::Condition));
    takeDailyGift(game, DailyGift::Condition);
    // The gift adds 5 but stops at 100, so 97.5 does not become 102.5.
    EXPECT_EQ(starter.condition, 100);
    EXPECT_EQ(substitute.condition, 55);
}

}  // namespace
}  // namespace boots
