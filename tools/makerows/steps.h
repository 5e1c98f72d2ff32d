#pragma once

#include "base/random.h"
#include "plan.h"

// What makes a recruit a player, in order: each step builds on those before it.
namespace boots {

/// Position and foot.
void dealRoles(Recruits& recruits, Random& random);

/// Ability sum, base value, age and spare number.
void dealLevels(Recruits& recruits, Random& random);

/// Abilities, and a height to go with them.
void dealAbilities(Recruits& recruits, Random& random);

void dealNames(Recruits& recruits, Random& random);

}  // namespace boots
