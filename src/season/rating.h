#pragma once

#include "data/player.h"

namespace boots {

/// Brings a fresh row into range and rates it in the position that it names, as suits the user's own player.
void rateWhereHePlays(PlayerRecord& player);

/// The same for everyone else, who is also labelled with the position that his abilities suggest.
void ratePlayer(PlayerRecord& player);

/// The price of a rated player, in dollars. `baseValue` is that of his built-in row.
int marketValueOf(const PlayerRecord& player, int baseValue);

}  // namespace boots
