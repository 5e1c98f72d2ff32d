#pragma once

#include "state/career_state.h"

namespace boots {

/// Turns a built-in row into what the player has become in the user's squad: older, better for his matches
/// and, past thirty, worse for his years. Abilities may end outside 1 .. 10.
void develop(PlayerRecord& player, const SquadStats& stats, const CareerState& career);

}  // namespace boots
