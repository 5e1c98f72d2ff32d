/*
 * Hands out condition and money, and decides when each may be offered. dailyBonus opens the daily
 * gift, averageCondition supplies the figure for the fitness tests, and refreshSquad raises
 * condition for both rewards. The two take functions test nothing themselves, so a caller has to
 * ask first.
 */
#include "club/daily_bonus.h"

#include <algorithm>

namespace boots {
namespace {

constexpr int kSecondsInADay = 60 * 60 * 24;
constexpr int kDailyPlayTimes = 10;
constexpr int kFullCondition = 100;
constexpr int kTiredBelow = 80;

void refreshSquad(Game& game, int condition) {
    forEachSquadPlayer(game, [condition](PlayerRecord&, SquadStats& stats) {
        // The cap holds condition at 100: 98 + 5 stays 100.
        stats.condition = std::min<double>(stats.condition + condition, kFullCondition);
    });
}

}  // namespace

bool dailyBonus(CareerState& career, DateTime now) {
    // Dividing by 1000 leaves seconds, not days, and the field is updated even when no gift is
    // due.
    career.diffDays = (now - career.myBirthDate) / 1000;
    if (career.diffDays < kSecondsInADay) return false;
    // Counting restarts from now, so three days away still bring one gift.
    career.myBirthDate = now;
    career.dailyPlayTimes = kDailyPlayTimes;
    return true;
}

int averageCondition(const Game& game) {
    double sum = 0;
    for (int slot = 0; slot < kStarters; ++slot) sum += conditionOf(game.playerAt(game.atm(), slot));
    return static_cast<int>(sum / kStarters);
}

bool canTakeGift(const Game& game, DailyGift gift) {
    return gift == DailyGift::Money || averageCondition(game) < kFullCondition;
}

void takeDailyGift(Game& game, DailyGift gift) {
    if (gift == DailyGift::Condition) {
        refreshSquad(game, kDailyCondition);
    } else {
        game.atm().teamInfo.money += kDailyMoney;
        game.career.income = kDailyMoney;
    }
}

bool needsTeamReward(int averageCondition) {
    return averageCondition < kTiredBelow;
}

void takeTeamReward(Game& game) {
    refreshSquad(game, kVideoCondition);
}

}  // namespace boots
