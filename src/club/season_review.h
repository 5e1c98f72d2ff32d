#pragma once

#include <string>

#include "club/agenda.h"
#include "state/game.h"

// What the league and history screens tell of the career so far.
namespace boots {

/// The division's clubs, the leader first.
std::array<ClubNumber, kDivisionSize> standings(const Game& game);

/// A week of the league season. The cup's draw is only told as far as the next round.
Engagement seasonEngagement(const CareerState& career, int week);

/// How far the cup run has come, or where it ended: "Round 3", "Semi-finals", "Champion".
std::string cupProgress(const CupMode& cupMode);

/// How many of a club's players a win against it could still turn into cards.
int playersToCollect(const Game& game, ClubNumber club);

}  // namespace boots
