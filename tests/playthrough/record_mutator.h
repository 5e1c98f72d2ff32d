#pragma once

#include <string>
#include <string_view>

#include "base/random.h"

namespace boots {

/// The JSON text with one value changed, dropped, doubled or moved. Most results are still nearly a saved
/// career, and so get past the parser to the checks and the rules. Text that is no JSON comes back as it is.
std::string mutatedRecord(std::string_view text, Random& random);

}  // namespace boots
