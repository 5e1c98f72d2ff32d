/*
 * Gives the recruits their ability sums, base values and ages, one group of clubs at a time. Each
 * of the three is a deck with one card for every player of the group, handed out by a sort key:
 * sums by talent, values by the sums just dealt, ages by chance alone. Positions must be known
 * before, since talent looks for goalkeepers. A last pass over all recruits changes a few ages and
 * adds spare numbers.
 */
#include <cmath>

#include "deck.h"
#include "steps.h"

namespace boots {
namespace {

// The mean must lie strictly between the two ends, because deckAcross splits its deck there and
// scales each part by its own length.
struct Spread {
    int lowest;
    int highest;
    int mean;
};

/// Clubs of about one standard.
struct Group {
    // Both ends belong to the group. The groups run from club 0 to club 80 without gap or overlap,
    // so no player is dealt to twice or left out.
    ClubNumber firstClub;
    ClubNumber lastClub;
    Spread abilitySum;
    Spread age;
    std::vector<Cards<int>> baseValues;  ///< dollars, lowest first
};

// clang-format off
std::vector<Group> groups() {
    // The counts of the base values must match the named players of the group's clubs, or deal
    // throws. Club 0 has 10 + 6 + 1 = 17 cards.
    return {
        {0, 0,   {18, 38, 29},  {20, 34, 25}, {{5, 10}, {10, 6}, {300, 1}}},
        {1, 20,  {28, 60, 40},  {21, 42, 29}, {{30, 6}, {50, 10}, {60, 6}, {80, 6}, {100, 5}, {120, 2}, {200, 1}}},
        {21, 22, {26, 62, 42},  {19, 48, 28}, {{120, 2}, {200, 5}, {250, 8}, {300, 6}, {400, 2}}},
        {23, 30, {31, 88, 69},  {16, 45, 26}, {{30, 4}, {60, 8}, {100, 26}, {120, 22}, {150, 36}, {180, 16},
                                               {200, 12}, {240, 4}}},
        {31, 38, {53, 78, 67},  {20, 36, 27}, {{80, 9}, {90, 4}, {100, 4}, {120, 2}, {130, 1}}},
        {39, 40, {48, 93, 78},  {16, 35, 25}, {{0, 1}, {200, 3}, {250, 5}, {300, 10}, {350, 8}, {400, 3},
                                               {500, 2}, {600, 1}}},
        {41, 68, {68, 99, 84},  {16, 40, 26}, {{250, 52}, {300, 77}, {320, 12}, {350, 170}, {380, 10}, {400, 40},
                                               {450, 11}, {500, 14}, {550, 4}, {600, 2}, {650, 1}}},
        {69, 70, {71, 106, 91}, {22, 33, 27}, {{500, 8}, {550, 3}, {600, 5}, {650, 2}, {700, 3}, {800, 2},
                                               {850, 1}}},
        {71, 77, {71, 106, 89}, {18, 43, 28}, {{300, 13}, {350, 32}, {400, 36}, {450, 15}, {500, 22}, {550, 4},
                                               {600, 6}, {700, 3}, {800, 1}}},
        {78, 80, {69, 121, 92}, {23, 57, 32}, {{70, 1}, {300, 2}, {400, 6}, {500, 14}, {550, 5}, {600, 10},
                                               {700, 8}, {800, 5}, {900, 2}}},
    };
}
// clang-format on

/// Rising values that reach both ends of the spread, gather round its mean and have that mean.
std::vector<int> deckAcross(Spread spread, std::size_t count) {
    // The part of the deck that lies below the mean. For 18, 38 and 29 it is 9 / 20 = 0.45: fewer
    // cards below, each further away on average, balance those above.
    const double belowMean =
        static_cast<double>(spread.highest - spread.mean) / (spread.highest - spread.lowest);
    std::vector<int> deck;
    for (std::size_t i = 0; i < count; ++i) {
        // Divides by count - 1 so that the last card reaches the far end; a deck needs at least
        // two cards.
        const double past = static_cast<double>(i) / static_cast<double>(count - 1) - belowMean;
        const double out = past < 0 ? -past / belowMean : past / (1 - belowMean);
        const int end = past < 0 ? spread.lowest : spread.highest;
        // The distance from the mean, 0 to 1, with the fourth power holding values back near it.
        // Halfway up gives 0.28, so with a mean of 29 and a highest of 38 the card is 32. At 1 the
        // share is 1, which reaches the end exactly.
        const double share = (out + out * out * out * out) / 2;
        deck.push_back(static_cast<int>(std::lround(spread.mean + (end - spread.mean) * share)));
    }
    return deck;
}

/// Who gets the better cards: starters, and the players of a group's later clubs. A goalkeeper needs fewer
/// points for the same rating.
double talent(const Recruit& recruit, const Group& group, Random& random) {
    // From 0 for the first club to just under 1 for the last: club 20 of 1 to 20 gets 0.95. The
    // added 1 also keeps a group of one club from dividing by zero.
    const double standing = (recruit.club - group.firstClub) / (group.lastClub - group.firstClub + 1.0);
    const double starter = recruit.slot < kStarters ? 0.2 : 0;
    const double keeper = recruit.row.profile.position == Position::GK ? -0.4 : 0;
    // Chance spans -1 to 1, more than the rest together, so the better clubs and the starters are
    // favoured but not assured of the better cards.
    return standing * 0.8 + starter + keeper + wobble(random);
}

void dealToGroup(Recruits& recruits, const Group& group, Random& random) {
    const Seats seats = seatsWhere(recruits, [&group](const Recruit& r) {
        return r.club >= group.firstClub && r.club <= group.lastClub;
    });
    deal(deckAcross(group.abilitySum, seats.size()),
         sortedBy(seats, [&](const Recruit& r) { return talent(r, group, random); }),
         [](Recruit& recruit, int sum) { recruit.abilitySum = sum; });
    // Uses the ability sums from the deal above, so it must follow it. The noise, up to 8 points,
    // lets players of similar ability swap values.
    deal(deckOf(group.baseValues),
         sortedBy(seats, [&random](const Recruit& r) { return r.abilitySum + 8 * wobble(random); }),
         [](Recruit& recruit, int value) { recruit.row.profile.marketValue = value; });
    deal(deckAcross(group.age, seats.size()), shuffled(seats, random),
         [](Recruit& recruit, int age) { recruit.row.profile.age = age; });
}

/// Five of the youngest have no true age on file. The loading pass makes them 16 again.
void loseBirthCertificates(Recruits& recruits, Random& random) {
    // Shuffled before the cut below, so that chance picks the five and not their place in the
    // list.
    Seats youngest =
        shuffled(seatsWhere(recruits, [](const Recruit& r) { return r.row.profile.age == 16; }), random);
    const std::vector<int> ages{0, 0, 0, 7, 7};
    // Only ever shortens the list, since growing it would add null seats. With fewer than five
    // players of 16, deal throws.
    youngest.resize(std::min(youngest.size(), ages.size()));
    deal(ages, youngest, [](Recruit& recruit, int age) { recruit.row.profile.age = age; });
}

}  // namespace

void dealLevels(Recruits& recruits, Random& random) {
    for (const Group& group : groups()) dealToGroup(recruits, group, random);
    loseBirthCertificates(recruits, random);
    for (Recruit& recruit : recruits) recruit.row.profile.spareNumber = random.below(10);
}

}  // namespace boots
