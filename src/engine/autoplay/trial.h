#pragma once

#include "engine/match_state.h"

namespace boots {

/// Two clubs that exist only to try the engine out.
struct Trial {
    /// Two blank elevens, with no user's player among them.
    Trial();

    PerSide<TeamRecord> clubs;
    PlayerTable ply;
    Tactics tactics;
    bool homeaway = true;
    bool cupTie = false;

    PlayerRecord& player(Side side, int slot) { return ply[clubs[side].squad[slot]]; }

    /// Makes one of side A's starters the user's own player.
    void fieldUser(int slot);

    /// Sets each club's strength to the sum of its players' ratings.
    void addUpStrengths();

    MatchInputs inputs(Random& random) {
        return {clubs[Side::A], clubs[Side::B], ply, tactics, homeaway, random};
    }
};

/// Strengths, formations, tactics, arrows, condition, the competition and the user's place, all by chance.
Trial drawMixedTrial(Random& random);

}  // namespace boots
