/*
 * Carries the result from the engine's state into `matchDay.outcome` and decides whether a cup tie
 * goes on.
 */
#include "matchday/match_end.h"

namespace boots {

void takeStock(Game& game, const MatchState& match, Interval interval) {
    MatchOutcome& outcome = game.matchDay.outcome;
    for (const Side side : kSides) {
        outcome.score[side] = match.teams[side].score;
        outcome.textScoreboard[side] = match.teams[side].textScoreboard;
    }
    outcome.managerPoint = match.managerPoint;
    // Must come after the scores are copied, because the ratings read them from the outcome.
    rateMatch(game, interval);
}

bool isExtraTimeDue(const CareerState& career, const MatchState& match) {
    return career.cupTie() && match.is2ndhalf == Period::SecondHalfOver &&
           match.teams[Side::A].score == match.teams[Side::B].score;
}

// Reads the stored outcome, so takeStock() must have run on the final score.
bool isShootoutDue(const Game& game) {
    const PerSide<int>& score = game.matchDay.outcome.score;
    return game.career.cupTie() && score[Side::A] == score[Side::B];
}

}  // namespace boots
