#pragma once

#include <cstdint>
#include <string>

#include "state/game.h"

namespace boots {

/// The most urgent thing to say about the line-up before the match is started.
std::string lineUpTip(const Game& game);

/// "Next recovery: 7hrs 24mins", from the seconds since the last daily reset.
std::string nextRecoveryText(std::int64_t diffDays);

}  // namespace boots
