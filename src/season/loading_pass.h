#pragma once

#include <optional>
#include <string>

#include "state/game.h"

// The update between two match days. The loading screen takes one step a frame.
namespace boots {

/// Ranks the division and works out what the cup means for the week that begins.
void beginWeek(Game& game);

/// "The 2nd try." while a step of the ladder is being played again.
std::optional<std::string> retryLine(const CareerState& career);

/// Every step after the season's set-up, at once.
void runLoadingPass(Game& game);

}  // namespace boots
