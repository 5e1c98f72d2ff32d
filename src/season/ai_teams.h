#pragma once

#include <optional>
#include <string>

#include "state/game.h"

namespace boots {

/// Lets the other clubs mend their line-ups and sign free agents, then settles the user's training points
/// and sale offer for the day. Gives the news of the last notable signing, if there was one.
std::optional<std::string> updateAiTeams(Game& game);

}  // namespace boots
