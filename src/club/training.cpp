/*
 * Holds the rules for spending points: the points earned set the level, the level sets the cap,
 * and an upgrade needs both a free point and an ability below that cap. It also keeps the limits
 * for the user's condition and grants the prize that raises it.
 */
#include "club/training.h"

#include <fmt/format.h>

#include <algorithm>

namespace boots {
namespace {

/// The points earned at which each level after the first begins.
constexpr std::array kLevelStarts{10, 15, 30, 45, 60, 70, 80};

constexpr std::array kPositionCycle{Position::GK, Position::DC, Position::DL, Position::DR,
                                    Position::MC, Position::ML, Position::MR, Position::FC};

constexpr double kTiredBelowCondition = 25;
constexpr double kPrizeBelowCondition = 90;

auto nextLevelStart(const CareerState& career) {
    // Finds the first start above the points, so a level begins exactly on its number: 14 points
    // give a cap of kLowestAbilityCap + 1, and 15 give + 2.
    return std::upper_bound(kLevelStarts.begin(), kLevelStarts.end(), career.numUpgradeLimit);
}

}  // namespace

int abilityCap(const CareerState& career) {
    return kLowestAbilityCap + static_cast<int>(nextLevelStart(career) - kLevelStarts.begin());
}

std::string levelText(const CareerState& career) {
    const auto next = nextLevelStart(career);
    // From 80 points on there is no next start to read.
    if (next == kLevelStarts.end()) return fmt::format("Level {}", abilityCap(career));
    return fmt::format("Level {} ({}/{})", abilityCap(career), career.upgradePointUsed, *next);
}

bool mayUpgrade(const Game& game, Ability ability) {
    return game.career.trainingPointsLeft() > 0 && game.user().abilities[ability] < abilityCap(game.career);
}

bool upgradeAbility(Game& game, Ability ability) {
    if (!mayUpgrade(game, ability)) return false;
    ++game.career.upgradePointUsed;
    ++game.user().abilities[ability];
    return true;
}

void stepPosition(Game& game, int step) {
    Position& position = game.user().profile.position;
    const auto found = std::find(kPositionCycle.begin(), kPositionCycle.end(), position);
    // A position outside the cycle becomes MC, whichever way the step went.
    position = found == kPositionCycle.end()
                   ? Position::MC
                   : kPositionCycle[cycled(found - kPositionCycle.begin(), step, kPositionCycle.size())];
}

bool isUserTired(const Game& game) {
    return conditionOf(game.user()) < kTiredBelowCondition;
}

bool wantsPrize(const Game& game) {
    return conditionOf(game.user()) < kPrizeBelowCondition;
}

void grantPrize(Game& game) {
    std::optional<SquadStats>& stats = game.user().squadStats;
    // Without stats there is no condition to raise and the prize has no effect; a sum above 100 is
    // cut to 100.
    if (stats) stats->condition = std::min(stats->condition + kPrizeCondition, 100.0);
}

}  // namespace boots
