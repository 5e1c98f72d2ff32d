#pragma once

#include "engine/match_state.h"

namespace boots {

struct Marking {
    int marker = 0;  ///< his number; 0 when the side marks nobody
    Point place;     ///< where on the pitch he wants to be
};

/// Side A marks as the user has chosen; side B, if it is strong enough, picks up the better forward.
Marking manMarking(const MatchState& match, Side side);

}  // namespace boots
