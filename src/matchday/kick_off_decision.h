#pragma once

#include "state/game.h"

namespace boots {

/// Where the day leads once the line-up is confirmed.
enum class KickOffRoad { Match, RestWeek, SeasonEnd };

/// Begins the choosing of a line-up: free swaps, the goalkeeper selected, and the pitch look of a small club.
void beginLineUp(Game& game);

/// Settles home or away and the stadium, keeps a career's first eleven, and sits out a rest week.
KickOffRoad decideKickOff(Game& game);

}  // namespace boots
