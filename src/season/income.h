#pragma once

#include "state/career_state.h"
#include "state/match_day.h"

// What matches and seasons pay the user's club. Every sum is in dollars, as it is paid: in whole tens.
namespace boots {

/// A friendly against a club of that strength.
int friendlyIncome(Verdict verdict, int opponentStrength);

/// Any match, from the career as it stood at the kick-off.
int matchIncome(const CareerState& career, const MatchOutcome& outcome, int opponentStrength);

/// The season's prize for a place in the table; `legDivision` is the one after any promotion.
int leaguePrize(int leaguePos, ClubNumber legDivision);

/// The season's prize for winning `cupRound` rounds; `legDivision` is the one after any promotion.
int cupPrize(int cupRound, ClubNumber legDivision);

}  // namespace boots
