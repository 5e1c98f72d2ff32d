/*
 * Turns a result into dollars for the user's club, and a season's placing into prizes. matchIncome
 * picks one of three tariffs, friendly, ladder or league, and each sum goes through inTens last.
 * Nothing here changes the career; the caller books the money.
 */
#include "season/income.h"

namespace boots {
namespace {

// Cuts towards zero and does not round: 37 becomes 30, and anything below 10 pays nothing.
int inTens(double dollars) {
    return static_cast<int>(dollars / 10) * 10;
}

int challengeIncome(const CareerState& career, const MatchOutcome& outcome) {
    const bool outscored = outcome.byScore() == Verdict::Defeat;
    // In week 23 a goal brings 23 / 10 + 2 = 4 dollars.
    const int goalMoney = outcome.score[Side::A] * (career.week / 10 + 2);
    if (!career.cupWeek()) return (outscored ? 8 : 13) + goalMoney;
    if (outscored) return 13 + goalMoney;

    // Here the round replaces the goal money: with two rounds won, a win makes 18 + 4 * 4 = 34,
    // paid as 30.
    const int nextRound = career.cupMode.cupRound + 2;
    return (outcome.verdict() == Verdict::Win ? 18 : 11) + nextRound * nextRound;
}

int leagueIncome(const CareerState& career, const MatchOutcome& outcome) {
    const int goalMoney = outcome.score[Side::A] * (career.day / 10 + 5);
    if (career.cupWeek()) return (outcome.verdict() == Verdict::Win ? 15 : 10) + goalMoney;
    return (outcome.byScore() == Verdict::Defeat ? 5 : 10) + goalMoney;
}

}  // namespace

int friendlyIncome(Verdict verdict, int opponentStrength) {
    const int standing = opponentStrength - 200;
    if (verdict == Verdict::Defeat) return 10;
    return inTens(verdict == Verdict::Win ? 30 + standing / 4 : 20 + standing / 15);
}

int matchIncome(const CareerState& career, const MatchOutcome& outcome, int opponentStrength) {
    if (career.isFriendly) return friendlyIncome(outcome.byScore(), opponentStrength);
    return inTens(career.challengeMode ? challengeIncome(career, outcome) : leagueIncome(career, outcome));
}

int leaguePrize(int leaguePos, ClubNumber legDivision) {
    // First place in division 5 makes 9 * 9 * 5 * 0.4 = 162, paid as 160.
    const int merit = 10 - leaguePos;
    return inTens(merit * merit * legDivision * 0.4);
}

int cupPrize(int cupRound, ClubNumber legDivision) {
    const int reached = cupRound + 1;
    return inTens(reached * reached * reached * (legDivision / 10.0 + 1) / 2);
}

}  // namespace boots
