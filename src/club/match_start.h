#pragma once

#include "state/game.h"

// The ways from the hub and the history into a match.
namespace boots {

/// The kit that an opponent wears against the user, who never changes his.
int awayKit(int userKit, int opponentKit);

/// Settles what both sides wear against the chosen opponent.
void BtmInfo(Game& game);

/// Makes this week's club the opponent, and makes sure that the ladder reaches as far as the hub looks.
void chooseNextOpponent(Game& game);

/// Where Play leads.
enum class PlayRoad { Match, RestWeek, SeasonEnd };

/// Sets up this week's match, or spends the week resting when there is none.
PlayRoad playWeek(Game& game);

bool isFriendlyOffered(const CareerState& career);
void acceptFriendly(Game& game);

/// A step that has been passed can be met again as a friendly, unless it was a cup tie.
bool canRechallenge(const CareerState& career, int step);
void rechallenge(Game& game, int step);

/// The developer's short cuts. Neither carries a season past its end.
void fastForward(Game& game);
void skipDay(Game& game);

}  // namespace boots
