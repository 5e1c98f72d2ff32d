/*
 * Settles a league season on the game state and prepares the career for the next one.
 * closeLeagueSeason works in a fixed order: it ranks the table, derives the finish from the
 * position, promotes, then pays. startNextSeason clears the week and the cup round, which the
 * closing step and its screen still read.
 */
#include "season/season_end.h"

#include <algorithm>

#include "data/leagues.h"
#include "season/income.h"
#include "season/ranking.h"

namespace boots {
namespace {

constexpr int kPromotionPlaces = 3;
constexpr int kDivisionStep = 5;  ///< club numbers from one division to the next

}  // namespace

Finish finishIn(int leaguePos) {
    if (leaguePos == 1) return Finish::Champion;
    return leaguePos <= kPromotionPlaces ? Finish::Promoted : Finish::Stays;
}

ClubNumber divisionAfter(ClubNumber legDivision, Finish finish) {
    if (finish == Finish::Stays) return legDivision;
    // Each division is 5 club numbers on: from 1, a promoted club goes to 6 and the champions to
    // 11, with kTopDivision as the limit.
    const int divisions = finish == Finish::Champion ? 2 : 1;
    return std::min(legDivision + divisions * kDivisionStep, kTopDivision);
}

SeasonOutcome closeLeagueSeason(Game& game) {
    CareerState& career = game.career;
    forEachSquadPlayer(game, [](PlayerRecord&, SquadStats& stats) { stats.condition = 100; });
    // Must come before leaguePos is read below.
    rankDivision(game);

    const int leaguePos = game.atm().leagueLine.leaguePos;
    // Keeps the old legDivision, which is overwritten a few lines further on.
    SeasonOutcome season{.playedDivision = career.legDivision, .finish = finishIn(leaguePos)};
    if (season.finish == Finish::Champion) ++career.clubRecord.leagueTitles;
    if (career.cupMode.cupRound == kCupRounds) ++career.cupMode.cupHonour;

    career.legDivision = divisionAfter(career.legDivision, season.finish);
    season.reachedTheTop =
        season.finish != Finish::Stays && divisionIndex(career.legDivision) == divisionIndex(kTopDivision);

    // Both prizes take the division as it stands after promotion, so these lines must stay below
    // that step.
    season.income1 = leaguePrize(leaguePos, career.legDivision);
    season.income2 = cupPrize(career.cupMode.cupRound, career.legDivision);
    career.income = season.income1 + season.income2;
    // Money is added up while `income` is replaced, so a second call would pay twice.
    game.atm().teamInfo.money += career.income;
    return season;
}

void startNextSeason(CareerState& career) {
    career.week = 0;
    career.cupMode.cupStatus = CupStatus::CupMatch;
    career.cupMode.cupRound = 0;
}

}  // namespace boots
