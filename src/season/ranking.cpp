/*
 * Sorts the division by repeated selection: points are worked out afresh, the places are wiped,
 * and the best club without a place takes the next one until none is left. The results go straight
 * into each club's leagueLine.
 */
#include "season/ranking.h"

#include <algorithm>
#include <span>

namespace boots {
namespace {

constexpr int kUnplaced = -1;
constexpr int kPointsForWin = 3;

/// Null once all are placed, which comes early on a ladder that meets a club twice.
LeagueLine* bestUnplaced(ClubTable& tm, std::span<const ClubNumber> division) {
    LeagueLine* best = nullptr;
    for (const ClubNumber club : division) {
        LeagueLine& line = tm[club].leagueLine;
        // With >= the later of two equal clubs replaces the earlier.
        if (line.leaguePos == kUnplaced && (best == nullptr || line.points >= best->points)) best = &line;
    }
    return best;
}

}  // namespace

void rankDivision(Game& game) {
    const std::vector<ClubNumber>& leg = game.career.leg;
    // A list shorter than a full division is ranked as far as it goes.
    const std::span<const ClubNumber> division(leg.data(), std::min<std::size_t>(leg.size(), kDivisionSize));
    for (const ClubNumber club : division) {
        LeagueLine& line = game.tm[club].leagueLine;
        line.points = kPointsForWin * line.wins + line.draws;
        // A place left from the last ranking would make bestUnplaced skip the club.
        line.leaguePos = kUnplaced;
    }
    int place = 0;
    while (LeagueLine* best = bestUnplaced(game.tm, division)) best->leaguePos = ++place;
}

}  // namespace boots
