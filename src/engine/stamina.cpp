#include "engine/steps.h"

namespace boots {
namespace {

/// The busier his match, the faster he tires.
double drain(const PlayerRecord& player) {
    const MatchStats& stats = player.matchStats;
    return std::trunc((20 - player.abilities[Ability::Stamina]) / 10.0 + stats.shots / 4.0 +
                      stats.passes / 7.0 + stats.tackles / 10.0 + stats.clearances / 5.0);
}

/// Sitting back saves a little; running both ways costs as much.
double arrowRelief(ArrowPair arrows) {
    if (!arrows.defend) return 0;
    return arrows.attack ? -0.2 : 0.2;
}

/// Only side B gets its breath back, and the stronger the club the sooner.
bool recovers(int strength, double stamina) {
    return (isBetween(strength, 480, 700) && stamina < 60) || (strength > 700 && stamina < 85);
}

}  // namespace

void playerstat(MatchState& match) {
    for (const Side side : kSides) {
        for (int number = kKeeper; number <= kStarters; ++number) {
            PlayerRecord& player = match.record(side, number);
            double& stamina = player.matchStats.matchStamina;
            const bool spent = stamina <= 1;
            if (!spent) stamina -= drain(player);
            if (!spent || side == Side::B) stamina += arrowRelief(match.arrows(side)[number - 1]);
            if (side == Side::B && recovers(match.strength(side), stamina)) {
                stamina += player.abilities[Ability::Stamina] / 10.0;
            }
        }
    }
}

}  // namespace boots
