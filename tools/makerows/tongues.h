#pragma once

#include "plan.h"

namespace boots {

/// The names of a homeland, as words between blanks. A surname belongs to no well-known footballer and has
/// at most ten letters, so that it fits under a token on the line-up board.
struct Tongue {
    std::string_view givenNames;
    std::string_view surnames;
};

extern const EnumArray<Homeland, Tongue, kHomelandCount> kTongues;

}  // namespace boots
