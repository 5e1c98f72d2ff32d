/*
 * Works out which man a side marks and where the marker should stand. Side A follows the option
 * chosen in its tactics, while side B picks for itself from the formations and the ratings of
 * numbers 10 and 11. An empty Marking means that nobody is marked.
 */
#include "engine/marking.h"

namespace boots {
namespace {

constexpr int kMarkingStrength = 650;
constexpr double kGoalSideGap = 25;

/// Goal-side of the marked man, and a little towards the ball.
Marking mark(const MatchState& match, Side side, int marker, int marked, double gap) {
    const Point man = match.teams[other(side)].figures[marked];
    // With direction 1, a gap of 25, the man at (100, 50) and the ball at y = 0, the marker stands
    // at (75, 35).
    return {marker, {man.x - direction(side) * gap, man.y + (man.y > match.bal.y ? -15 : 15)}};
}

Marking chosenMarking(const MatchState& match) {
    const int option = match.tactics.atmTactics.markingOption;
    if (option == 0) return {};
    const MarkingPair pair = markingPair(option);
    const double gap = kGoalSideGap + (match.arrows(Side::A)[pair.markerSlot].defend ? 20 : 0);
    // The pair holds slots counted from 0, but figures are numbered from 1.
    return mark(match, Side::A, pair.markerSlot + 1, pair.opponentSlot + 1, gap);
}

Marking opponentsMarking(const MatchState& match) {
    if (match.strength(Side::B) <= kMarkingStrength) return {};
    const auto pickUp = [&](int marker, int marked) {
        return mark(match, Side::B, marker, marked, kGoalSideGap);
    };
    const int ten = match.record(Side::A, 10).profile.overall;
    const int eleven = match.record(Side::A, 11).profile.overall;
    const Formation faced = match.formation(Side::A);
    if (faced == Formation::F451 || faced == Formation::F541) return pickUp(2, 11);
    // Relies on Formation listing the back fours first, up to F451.
    const bool hasBackFour = match.formation(Side::B) <= Formation::F451;
    if (hasBackFour) return ten > eleven ? pickUp(5, 10) : pickUp(4, 11);
    return ten < eleven ? pickUp(2, 11) : pickUp(3, 10);
}

}  // namespace

Marking manMarking(const MatchState& match, Side side) {
    return side == Side::A ? chosenMarking(match) : opponentsMarking(match);
}

}  // namespace boots
