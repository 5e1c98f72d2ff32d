#pragma once

#include "engine/match_state.h"
#include "matchday/ratings.h"

namespace boots {

/// Copies what must outlive the engine into `matchDay.outcome`, and rates the players by it.
void takeStock(Game& game, const MatchState& match, Interval interval);

/// A cup tie is level after ninety minutes.
bool isExtraTimeDue(const CareerState& career, const MatchState& match);

/// A cup tie has ended level, with or without extra time.
bool isShootoutDue(const Game& game);

}  // namespace boots
