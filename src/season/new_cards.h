#pragma once

#include "state/game.h"

namespace boots {

inline constexpr int kMostCards = 3;  ///< from one match

/// Takes the cards that the match just played has earned from the opponent's squad into `AddtoScout`.
/// The cards of the match before stop being new.
void collectNewCards(Game& game);

}  // namespace boots
