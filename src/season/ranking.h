#pragma once

#include "state/game.h"

namespace boots {

/// Works out `points` and `leaguePos` for the first eight clubs of `leg`. Of two clubs level on points the
/// one later in `leg` is placed higher, so the user's club wins every tie.
void rankDivision(Game& game);

}  // namespace boots
