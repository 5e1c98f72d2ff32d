#pragma once

#include "data/player.h"

namespace boots {

/// Brings a fresh row into range, rates it, and labels it with the position that its abilities suggest.
void ratePlayer(PlayerRecord& player);

/// The same for the user's own player, who plays where he chooses.
void rateOwnPlayer(PlayerRecord& player);

/// The price of a rated player, in dollars. `baseValue` is that of his built-in row.
int marketValueOf(const PlayerRecord& player, int baseValue);

}  // namespace boots
