#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/game.h"

// The making of a new career, in the order of its screens.
namespace boots {

inline constexpr int kShortestHeight = 165;  ///< cm
inline constexpr int kTallestHeight = 200;

/// The height `steps` steps of 5 cm further on, wrapping at both ends.
int steppedHeight(int height, int steps);

constexpr Foot otherFoot(Foot foot) {
    return foot == Foot::Left ? Foot::Right : Foot::Left;
}

/// Gives a new player the three strong abilities that go with his height.
void applyHeightRule(PlayerRecord& player);

/// Stores the typed names and applies the height rule. False, with nothing changed, for a refused surname.
[[nodiscard]] bool confirmProfile(PlayerRecord& user, std::string_view surname, std::string_view givenName);

/// The clubs offered as favourite, in browsing order.
std::span<const ClubNumber> arrayFavTm(bool challengeMode);

/// The club on show, or the one that browsing `steps` further would show.
ClubNumber favouriteClub(const Game& game, int steps = 0);

/// Undoes every earlier choice of club and turns to the first club on offer.
void startBrowsingClubs(Game& game);
void browseClubs(Game& game, int steps);

/// Dresses the user's club in the favourite's kit.
void confirmFavourite(Game& game);

/// Whether a new club would be the favourite's second team, which is given one of its starters.
bool isSecondTeam(const Game& game);

std::string proposedTeamName(const Game& game);

/// Founds a club of this name, or takes over the strong club that already bears it.
void createClub(Game& game, const std::string& teamName);

/// Completes the squad and puts the user's own player first on the bench.
void setUpSquad(Game& game);

}  // namespace boots
