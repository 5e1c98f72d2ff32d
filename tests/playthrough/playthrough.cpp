/*
 * Builds driver options from a seed, with the developerControls setting switched on.
 */
#include "playthrough/playthrough.h"

namespace boots {

DriverOptions withDeveloperControls(std::uint64_t seed) {
    return {.seed = seed, .settings = {{"developerControls", "true"}}};
}

}  // namespace boots
