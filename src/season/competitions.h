#pragma once

#include <string>

#include "state/game.h"

namespace boots {

/// Books the match just played in its competition, be it the ladder, the league, a cup or a friendly, and
/// moves the calendar on. Returns the few words that tell the user where that leaves him.
std::string bookMatch(Game& game);

/// A league match that nobody watches: the stronger club wins when luck does not close the gap.
void simulatedResult(TeamRecord& first, TeamRecord& second, Random& random);

}  // namespace boots
