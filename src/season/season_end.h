#pragma once

#include "state/game.h"

namespace boots {

enum class Finish { Champion, Promoted, Stays };

/// What a place in the final table comes to.
Finish finishIn(int leaguePos);

/// The next season's `legDivision`. The champions skip a division; nobody goes down.
ClubNumber divisionAfter(ClubNumber legDivision, Finish finish);

/// What the season brought, beyond what the career itself tells afterwards.
struct SeasonOutcome {
    ClubNumber playedDivision = 1;  ///< `legDivision` before any promotion
    Finish finish = Finish::Stays;
    bool reachedTheTop = false;  ///< promoted into the highest division, or among its first three
    int income1 = 0;             ///< the league prize
    int income2 = 0;             ///< the cup prize
};

/// Settles the year: rests the squad, ranks the division, counts the honours, promotes and pays.
/// To be called once for each season.
SeasonOutcome closeLeagueSeason(Game& game);

/// Turns the calendar back, so that the next loading pass sets up a new season.
void startNextSeason(CareerState& career);

}  // namespace boots
