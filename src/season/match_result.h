#pragma once

#include <string>
#include <string_view>

#include "platform/storage.h"
#include "state/game.h"

namespace boots {

/// What the result page shows that the career, having moved on, can no longer tell.
struct MatchResult {
    int week = 0;      ///< in which the match was played
    int cupRound = 0;  ///< rounds won before it
    std::string txtMsg;
    bool saved = false;
};

/// Carries the match just played into the career, and saves it. To be called once for each match.
MatchResult applyMatchResult(Game& game, Storage& storage);

/// The season's last match leads straight to its close, unless that would skip the cards it has won.
bool mayEndSeasonAtOnce(const CareerState& career);

/// Whether a full-screen advert follows a result.
bool advertFollowsResult(const Game& game);

/// A side's scorers without the comma after the last.
std::string scorerList(std::string_view textScoreboard);

}  // namespace boots
