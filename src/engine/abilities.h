#pragma once

#include "engine/match_state.h"

// What a player's abilities are worth on the ball, once he is tired.
namespace boots {

/// An ability less 0 .. 4 for the stamina that he has spent.
inline double tired(const PlayerRecord& player, Ability ability) {
    return player.abilities[ability] - (100 - player.matchStats.matchStamina) / 25;
}

/// 0 at 150 cm and 1 at 180 cm: what height adds to Body and takes from Accelerate.
inline double heightTerm(const PlayerRecord& player) {
    return (player.profile.height / 10.0 - 15) / 3;
}

/// 1 right, -1 left, 0 both.
inline int footOf(const PlayerRecord& player) {
    return static_cast<int>(player.profile.foot);
}

struct TouchAbilities {
    double sht;  ///< Shoot
    double spd;  ///< Speed
    double rsp;  ///< Accelerate
    double pas;  ///< Pass
    double acc;  ///< Accurate
    double teh;  ///< Technique
    double tck;  ///< Tackling
    double kep;  ///< GK Keeping
    int drb;     ///< Dribbling, which does not tire
    int fot;     ///< his foot
    int hed;     ///< his reach in the air: 0 at 150 cm, and 1 for every 10 cm more
};

/// Those of the acting player. Side A's key player shoots and keeps goal a point better.
inline TouchAbilities touchAbilities(const MatchState& match) {
    const PlayerRecord& player = match.toucher();
    const bool isKeyPlayer =
        match.isChaserActing(Side::A) && match.clos == match.tactics.atmTactics.keyPlayerSlot() + 1;
    const int bonus = isKeyPlayer ? 1 : 0;
    return {.sht = tired(player, Ability::Shoot) + bonus,
            .spd = tired(player, Ability::Speed),
            .rsp = tired(player, Ability::Accelerate),
            .pas = tired(player, Ability::Pass),
            .acc = tired(player, Ability::Accurate),
            .teh = tired(player, Ability::Technique),
            .tck = tired(player, Ability::Tackling),
            .kep = tired(player, Ability::GKKeeping) + bonus,
            .drb = player.abilities[Ability::Dribbling],
            .fot = footOf(player),
            .hed = static_cast<int>(player.profile.height / 10.0 - 15)};
}

}  // namespace boots
