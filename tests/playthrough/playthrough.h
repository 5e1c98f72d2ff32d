#pragma once

#include "hosts/headless/driver.h"
#include "support/memory_storage.h"

namespace boots {

/// With the fast-forward, fixed-result and diagnostic controls on show.
DriverOptions withDeveloperControls(std::uint64_t seed = 1);

}  // namespace boots
