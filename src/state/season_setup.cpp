/*
 * Draws the opponents of a season into the career and derives its fixtures from them. In challenge
 * mode `leg` becomes a long ladder of clubs and `cup` stays empty; otherwise `leg` is a shuffled
 * division with the user's club in its last place, and `cup` a list of different clubs. The
 * fixtures are worked out from both lists, so the draws have to come first. The ladder can grow
 * later, as it is only ever appended to.
 */
#include "state/season_setup.h"

#include <algorithm>

namespace boots {
namespace {

constexpr int kUpperLadderStart = 40;  ///< every pass but the first leaves out the clubs up to this one
constexpr int kUpperPasses = 3;
constexpr int kUserPlace = kDivisionSize - 1;  ///< in `leg`
constexpr int kCupDrawSize = kCupRounds + 1;

/// The league weeks of half a season, as pairs of places: 0 is the user's club, any other `leg[place - 1]`.
constexpr std::array<std::array<int, kDivisionSize>, kDivisionSize - 1> fixturePattern{{
    {0, 1, 2, 3, 4, 5, 6, 7},
    {0, 2, 1, 3, 4, 6, 5, 7},
    {0, 3, 1, 2, 4, 7, 5, 6},
    {0, 4, 1, 5, 2, 6, 3, 7},
    {0, 5, 1, 4, 2, 7, 3, 6},
    {0, 6, 1, 7, 4, 2, 3, 5},
    {0, 7, 1, 6, 4, 3, 5, 2},
}};

ClubNumber drawClubUpTo(ClubNumber last, Random& random) {
    return random.below(last) + 1;
}

// Rung 1 draws from clubs 1 to 11. Near the top the range runs past `maxTm`, and a draw beyond it
// is replaced by one from all clubs.
ClubNumber drawSurprise(int rung, Random& random) {
    const ClubNumber club = drawClubUpTo(rung + 10, random);
    return club <= maxTm ? club : drawClubUpTo(maxTm, random);
}

void buildLadder(Game& game) {
    ladderPass(game, 0);
    for (int pass = 0; pass < kUpperPasses; ++pass) ladderPass(game, kUpperLadderStart);
}

/// The club drawn last makes way for the user's and sits the season out.
std::vector<ClubNumber> drawDivision(ClubNumber legDivision, Random& random) {
    std::vector<ClubNumber> division;
    for (ClubNumber club = legDivision + kDivisionSize - 1; club >= legDivision; --club) {
        // A coin puts each club at the front or the back, so the last place goes to the club most
        // recently sent to the back, or to the first one if none followed it there.
        division.insert(random.below(2) == 0 ? division.end() : division.begin(), club);
    }
    division[kUserPlace] = kUserClub;
    return division;
}

std::vector<ClubNumber> drawCup(ClubNumber legDivision, Random& random) {
    std::vector<ClubNumber> cup;
    // Draws again on a duplicate, so the range must hold at least `kCupDrawSize` clubs or this
    // never ends.
    while (cup.size() < kCupDrawSize) {
        const ClubNumber club = drawClubUpTo(std::min(legDivision + 10, maxTm), random);
        if (std::find(cup.begin(), cup.end(), club) == cup.end()) cup.push_back(club);
    }
    return cup;
}

WeekFixture fixtureOf(const CareerState& career, int week) {
    const int cupWeeksPast = week / 3;
    // The ladder has no cup draw, and nobody reads its fixtures.
    if (isCupWeek(week)) return {kUserClub, career.cup.empty() ? 0 : career.cup[cupWeeksPast]};

    WeekFixture clubs;
    // Takes out one cup week for every three weeks past and repeats the pattern after seven league
    // weeks: week 10 gives 10 - 3 = 7, which is row 0 again.
    for (const int place : fixturePattern[(week - cupWeeksPast) % fixturePattern.size()]) {
        clubs.push_back(place == 0 ? kUserClub : career.leg[place - 1]);
    }
    return clubs;
}

void clearLeagueLines(Game& game) {
    game.atm().leagueLine = {};
    for (int place = 0; place < kUserPlace; ++place) game.tm[game.career.leg[place]].leagueLine = {};
}

void startSquadStats(Game& game) {
    for (const PlayerCode code : game.atm().squad) {
        if (code != emptyCode) game.ply[code].squadStats = SquadStats{};
    }
}

}  // namespace

void setUpSeason(Game& game) {
    CareerState& career = game.career;
    if (career.week != 0) return;

    // ladderPass() and the loops below append or overwrite, so old clubs must go first. A second
    // call in week 0 draws everything anew.
    career.leg.clear();
    career.cup.clear();
    if (career.challengeMode) {
        buildLadder(game);
    } else {
        career.leg = drawDivision(career.legDivision, game.random);
        career.cup = drawCup(career.legDivision, game.random);
    }
    for (int week = 0; week < seasonLength; ++week) career.fixture[week] = fixtureOf(career, week);
    career.fixtureResult.assign(seasonLength, {});
    clearLeagueLines(game);
    if (career.day == 0) startSquadStats(game);
}

void ladderPass(Game& game, int start) {
    for (int rung = start; rung <= maxTm; ++rung) {
        // `rung` counts from 0 and clubs from 1; a rung equal to `kLastRealClub` starts again at
        // club 1.
        game.career.leg.push_back(rung % kLastRealClub + 1);
        if (rung % 2 == 1) game.career.leg.push_back(drawSurprise(rung, game.random));
    }
}

void extendLadder(Game& game, int step) {
    if (!game.career.challengeMode) return;
    while (static_cast<int>(game.career.leg.size()) <= step) ladderPass(game, kUpperLadderStart);
}

}  // namespace boots
