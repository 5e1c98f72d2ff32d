#pragma once

#include "state/game.h"

namespace boots {

/// Runs once before every match. Each filler or gap in the opponent's eleven gets a player row of its
/// own, so that each keeps its own match statistics.
void setUpMatch(Game& game);

/// Gives the opponent back the eleven that he had before setUpMatch().
void restoreOpponentEleven(Game& game);

}  // namespace boots
