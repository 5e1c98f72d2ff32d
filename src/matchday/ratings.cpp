/*
 * Rates the players of both sides from their match statistics and the score, and names the best of
 * them. rateMatch() writes each rating into the player's own record; manOfTheMatch() only reads
 * them there, so it depends on that pass being complete.
 */
#include "matchday/ratings.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace boots {
namespace {

constexpr double kBestRating = 10;

/// Calls `visit(LineupPlace, PlayerCode)` for every rated player: slot by slot, side A first in each.
template <class Visit>
void forEachRatedPlayer(const Game& game, Visit visit) {
    for (int slot = 0; slot <= maxPly; ++slot) {
        for (const Side side : kSides) {
            const PlayerCode code = game.club(side).squad[slot];
            // The two sides can have different numbers of rated slots, so the limit is tested for
            // each side.
            if (slot < ratedSlots(side) && code != emptyCode) visit(LineupPlace{side, slot}, code);
        }
    }
}

double scoreBonus(int goalsFor, int goalsAgainst, Interval interval) {
    // Cut towards zero, so small differences vanish: at full time 2-0 gives 1, while 0-2 gives
    // -0.8 and so 0.
    return std::trunc(interval == Interval::HalfTime ? goalsFor / 2.3 - goalsAgainst / 2.3
                                                     : goalsFor / 2.0 - goalsAgainst / 2.5);
}

}  // namespace

double matchRating(const MatchStats& stats, int goalsFor, int goalsAgainst, Interval interval) {
    const double merit = 5 + scoreBonus(goalsFor, goalsAgainst, interval) + stats.goals / 1.2 +
                         stats.shots / 4.0 + stats.assists / 0.9 + stats.passes / 8.0 + stats.tackles / 4.5 +
                         stats.clearances / 1.5 - stats.failRunning / 3.0;
    // Half a match's work is marked up by a quarter.
    const double divisor = interval == Interval::HalfTime ? 8 : 10;
    // A merit of 6.25 is cut to 62, which gives 6.2 at full time and 7.75 at half time. Only the
    // top is capped; a poor match can fall below zero.
    return std::min(std::trunc(merit * 10) / divisor, kBestRating);
}

void rateMatch(Game& game, Interval interval) {
    MatchOutcome& outcome = game.matchDay.outcome;
    forEachRatedPlayer(game, [&](LineupPlace place, PlayerCode code) {
        MatchStats& stats = game.ply[code].matchStats;
        stats.matchRating =
            matchRating(stats, outcome.score[place.side], outcome.score[other(place.side)], interval);
    });

    const std::optional<LineupPlace> best = manOfTheMatch(game);
    outcome.textMOTM =
        best ? isolated(shortName(game.playerAt(game.club(best->side), best->slot).profile)) : "";
}

std::optional<LineupPlace> manOfTheMatch(const Game& game) {
    std::optional<LineupPlace> best;
    double bestRating = 0;
    forEachRatedPlayer(game, [&](LineupPlace place, PlayerCode code) {
        const double rating = game.ply[code].matchStats.matchRating;
        // On equal ratings the first one visited stays: the lower slot, and side A within a slot.
        // A rating of zero or less cannot win, so there may be no best player, and rateMatch()
        // then leaves the name empty.
        if (rating <= bestRating) return;
        best = place;
        bestRating = rating;
    });
    return best;
}

// Cuts to the half below for positive ratings: 7.75 becomes 15 halves, shown as 7.5.
double shownRating(double rating) {
    // Counted in whole halves, because a double cut to zero from below would print as "-0.0".
    return static_cast<int>(rating * 2) / 2.0;
}

}  // namespace boots
