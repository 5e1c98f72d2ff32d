#pragma once

#include <map>

#include "playthrough/playthrough.h"

namespace boots {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    bool adverts = false;  ///< every kind, or none at all
    bool developerControls = false;
};

/// Gives the game that many random inputs: taps, drags, typing, focus, the back key, jumps of the clock and
/// restarts. Throws DriverError at an unsound career or a screen with no way on. Counts the arrivals on
/// each screen.
std::map<std::string, int> letMonkeyLoose(int inputs, const MonkeyOptions& options);

}  // namespace boots
