#pragma once

#include <optional>

#include "state/game.h"

namespace boots {

/// When the players are rated. The break before extra time counts as full time.
enum class Interval { HalfTime, FullTime };

struct LineupPlace {
    Side side;
    int slot;

    bool operator==(const LineupPlace&) const = default;
};

/// The lineup slots that count in a side's statistics. The opponent makes no substitutions, and what
/// his bench holds is left over from older matches.
constexpr int ratedSlots(Side side) {
    return side == Side::A ? maxPly + 1 : kStarters;
}

/// At most 10, with no lower bound.
double matchRating(const MatchStats& stats, int goalsFor, int goalsAgainst, Interval interval);

/// Rates both sides by the score in `matchDay.outcome`, and names the man of the match there.
void rateMatch(Game& game, Interval interval);

/// The best rated player; nobody when no rating is above 0.
std::optional<LineupPlace> manOfTheMatch(const Game& game);

/// A rating cut to the half, as the statistics table shows and judges it.
double shownRating(double rating);

}  // namespace boots
