#pragma once

#include <string>

#include "state/game.h"

// What the user can do for his own player between matches.
namespace boots {

inline constexpr int kLowestAbilityCap = 3;
inline constexpr int kPrizeCondition = 5;  ///< what the "Prize" video adds

/// The highest value that training can give an ability, 3 .. 10. It is also the level shown.
int abilityCap(const CareerState& career);

/// "Level 5 (12/30)": the points spent, and the points earned at which the next level begins.
std::string levelText(const CareerState& career);

bool mayUpgrade(const Game& game, Ability ability);

/// Spends one point. Changes nothing, and says so, unless the upgrade is allowed.
bool upgradeAbility(Game& game, Ability ability);

/// Moves the user one step (1 or -1) round the positions that he can choose.
void stepPosition(Game& game, int step);

bool isUserTired(const Game& game);

/// Whether the user's condition is low enough for the "Prize" video to be offered.
bool wantsPrize(const Game& game);

void grantPrize(Game& game);

}  // namespace boots
