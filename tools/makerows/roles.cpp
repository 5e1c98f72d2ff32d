/*
 * Gives the recruits a position and a foot from two fixed decks of 859 cards, so the totals are
 * set in advance and only who gets which card is open. Positions go first: starters, then the
 * bench, each matched exactly and then by line, and whoever is left takes what remains. Feet
 * follow in the order of a score that reads those positions, so dealRoles must keep this sequence.
 */
#include "deck.h"
#include "steps.h"

namespace boots {
namespace {

using enum Position;

// Rows stand in the order of Formation and columns in that of the lineup slots, as wantedRole
// indexes by both.
constexpr PerFormation<std::array<Position, kStarters>> kStartingRoles{{{
    {GK, DC, DC, DL, DR, MC, MC, ML, MR, FC, FC},
    {GK, DC, DC, DL, DR, MC, FC, ML, MR, FL, FR},
    {GK, DC, DC, DL, DR, MD, MC, ML, MR, MF, FC},
    {GK, DC, MD, DC, DC, MC, MC, ML, MR, FC, FC},
    {GK, DC, MC, DC, DC, MC, FC, ML, MR, FL, FR},
    {GK, DC, DC, DL, DR, DC, MC, ML, MR, FC, FC},
    {GK, DC, DC, DL, DR, DC, MC, ML, MR, MC, FC},
}}};

/// The first of the bench is a defender and the second a goalkeeper, for as long as there are any.
constexpr std::array<Position, kClubSlots - kStarters> kBenchRoles{DC, GK, MC, FC, DR, FC, MA, FC, FC};

std::vector<Position> positionDeck() {
    return deckOf<Position>({{FC, 203},
                             {DC, 164},
                             {MC, 140},
                             {GK, 80},
                             {DR, 58},
                             {MR, 50},
                             {DL, 49},
                             {ML, 37},
                             {MD, 25},
                             {MF, 18},
                             {FR, 14},
                             {MA, 10},
                             {FL, 7},
                             {FM, 2},
                             {DM, 2}});
}

// Bench slots count on from the starters: with eleven of those, slot 12 reads kBenchRoles[1], a
// goalkeeper.
Position wantedRole(const Recruit& recruit) {
    if (recruit.slot >= kStarters) return kBenchRoles[recruit.slot - kStarters];
    return kStartingRoles[kClubPlans[recruit.club].formation][recruit.slot];
}

/// Gives each seat that has no position yet the first card that `suits` his wanted role.
template <class Suits>
void takeCards(const Seats& seats, std::vector<Position>& deck, Suits suits) {
    for (Recruit* recruit : seats) {
        // Lets several passes run over the same seats: whoever an earlier one served keeps his
        // card.
        if (recruit->row.profile.position != None) continue;
        const auto card = std::find_if(deck.begin(), deck.end(), [&](Position position) {
            return suits(position, wantedRole(*recruit));
        });
        // He stays None until a later pass with a looser `suits`.
        if (card == deck.end()) continue;
        recruit->row.profile.position = *card;
        deck.erase(card);
    }
}

/// The user's first squad is served first, so that it has the right player for every place.
void dealPositions(Recruits& recruits, Random& random) {
    std::vector<Position> deck = positionDeck();
    for (const bool starters : {true, false}) {
        const Seats seats = sortedBy(
            seatsWhere(recruits, [starters](const Recruit& r) { return (r.slot < kStarters) == starters; }),
            [&random](const Recruit& r) { return r.club == kUserClub ? -1 : random.fraction(); });
        takeCards(seats, deck, [](Position card, Position role) { return card == role; });
        // Runs after the exact pass over the whole group, so that a near match takes no card that
        // another seat in it wants exactly.
        takeCards(seats, deck,
                  [](Position card, Position role) { return lineLetter(card) == lineLetter(role); });
    }
    // Any card will do now and the search takes the front one, so chance has to come from the
    // order of the seats.
    takeCards(shuffled(everyone(recruits), random), deck, [](Position, Position) { return true; });
}

/// Lowest for those most likely to be left-footed.
double rightFootedness(const Recruit& recruit, Random& random) {
    // A starter counts by the side he plays on, even if he was dealt another position.
    const Position role = recruit.slot < kStarters ? wantedRole(recruit) : recruit.row.profile.position;
    if (role == DL || role == ML || role == FL) return random.between(0, 1);
    if (role == DR || role == MR || role == FR) return 2;
    // About one in twenty of these falls below 1, among the left-siders, and one in ten below the
    // 2 of the right-siders.
    return random.between(0, 20);
}

}  // namespace

void dealRoles(Recruits& recruits, Random& random) {
    dealPositions(recruits, random);
    deal(deckOf<Foot>({{Foot::Left, 74}, {Foot::Both, 30}, {Foot::Right, 755}}),
         sortedBy(everyone(recruits), [&random](const Recruit& r) { return rightFootedness(r, random); }),
         [](Recruit& recruit, Foot foot) { recruit.row.profile.foot = foot; });
}

}  // namespace boots
