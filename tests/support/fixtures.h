#pragma once

#include "state/game.h"

namespace boots {

/// The assets in the source tree.
const Assets& testAssets();

/// The built-in rows, read once for all tests.
const Database& testDatabase();

/// The game as it is at launch, at the very start of 1970.
Game launchedGame(std::uint64_t seed = 1);

/// A new club made with every proposal accepted, its season set up, before its first loading pass.
Game newCareer(bool challengeMode, std::uint64_t seed = 1);

/// The same career after its loading pass and its welcome: everyone rated, no news waiting.
Game careerAtHub(bool challengeMode, std::uint64_t seed = 1);

}  // namespace boots
