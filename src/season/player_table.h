#pragma once

#include "state/game.h"

namespace boots {

/// Puts every row back to the built-in one. What lasts is the user's own player, the statistics of the
/// user's squad and the `scoutState` of everyone who has a club.
void refreshPlayerTable(Game& game);

/// Turns the refreshed rows into what the screens show: develops the user's squad, packs every squad, rates
/// and values every player who has a club, and sums the clubs' strengths. Fillers make up short elevens.
void developAndRate(Game& game);

}  // namespace boots
