#pragma once

#include <string>

#include "engine/autoplay/trial.h"

namespace boots {

/// Reads the two sides from a JSON file. Throws std::runtime_error, saying what is wrong and where.
Trial readElevens(const std::string& path);

}  // namespace boots
