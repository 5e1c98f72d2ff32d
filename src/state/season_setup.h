#pragma once

#include "state/game.h"

namespace boots {

/// In week 0, draws the ladder or the division, the cup and the fixtures. In any other week, does nothing.
void setUpSeason(Game& game);

/// Appends the clubs from `start` + 1 upwards to the ladder, with a surprise opponent after every two.
void ladderPass(Game& game, int start);

/// Makes the challenge ladder reach `step`, so that `leg[step]` can be read. Does nothing in league mode.
void extendLadder(Game& game, int step);

}  // namespace boots
