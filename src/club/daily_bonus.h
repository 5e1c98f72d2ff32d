#pragma once

#include "state/game.h"

// What the club is given for nothing: the daily gift and the reward for watching a video.
namespace boots {

inline constexpr int kDailyCondition = 5;
inline constexpr int kDailyMoney = 10;
inline constexpr int kVideoCondition = 3;

inline constexpr auto kTeamReward = "Team";  ///< the reward type of the hub's video

enum class DailyGift { Condition, Money };

/// The daily check. When a gift is due, the next 24 hours begin at once, before it is chosen.
[[nodiscard]] bool dailyBonus(CareerState& career, DateTime now);

/// The first eleven's average condition, fraction cut.
int averageCondition(const Game& game);

/// A first eleven that is fully fit has no use for the condition gift.
bool canTakeGift(const Game& game, DailyGift gift);
void takeDailyGift(Game& game, DailyGift gift);

/// Whether the first eleven is tired enough to be offered the video.
bool needsTeamReward(int averageCondition);
void takeTeamReward(Game& game);

}  // namespace boots
