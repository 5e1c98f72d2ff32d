#pragma once

#include <cstdint>

#include "engine/autoplay/shoot_presser.h"

namespace boots {

struct PressedMatches {
    int matches = 0;
    int userGoals = 0;     ///< by the user's club
    int kickOffGoals = 0;  ///< of those, the ones that no second player touched after the kick-off
};

/// The first match of a new career for each seed from 1 to `careers`, by taps, pressing Shoot to `rhythm`.
PressedMatches pressThroughFirstMatches(bool challengeMode, std::uint64_t careers, ShootRhythm rhythm);

}  // namespace boots
