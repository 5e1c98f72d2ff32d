/*
 * Deals the abilities and heights of all recruits, one line of the team at a time. Within a line,
 * keeping comes from a deck with fixed counts; the other abilities are drawn around a shape,
 * scaled to each player's ability sum and mended until his rating suits his position. The whole
 * line is drawn again with a corrected shape until its means hold. Heights come last, as they
 * depend on the finished abilities. Positions, clubs, slots and ability sums must be set
 * beforehand.
 */
#include <cmath>
#include <numeric>

#include "deck.h"
#include "season/rating.h"
#include "steps.h"

namespace boots {
namespace {

using enum Ability;
using enum Position;

/// How a player's ability sum is shared out. GK Keeping is dealt apart and has no share.
using Shape = PerAbility<double>;

// The counts in keeping must add up to the number of players in the line, or deal throws: the
// goalkeepers' deck has 80 cards. Its values rise, because the first cards go to those with the
// least promise.
struct LinePlan {
    Line line;
    Shape means;
    std::vector<Cards<int>> keeping;
};

// clang-format off
std::vector<LinePlan> linePlans() {
    // The 0 in each shape is the place of GKKeeping. It must stay 0, or it would take a share of
    // the ability sum in drawAbilities.
    return {
        {Line::Goal,     {{3.7, 6.5, 6.6, 4.9, 5.1, 6.4, 4.8, 4.5, 4.5, 4.5, 6.1, 0, 5.3, 5.3, 4.9}},
                         {{0, 4}, {3, 2}, {4, 3}, {5, 5}, {6, 14}, {7, 26}, {8, 17}, {9, 7}, {10, 2}}},
        {Line::Defence,  {{4.3, 6.3, 6.4, 5.6, 5.5, 6.1, 5.4, 5.2, 5.2, 5.3, 6.1, 0, 5.7, 5.2, 5.1}},
                         {{0, 229}, {1, 25}, {2, 3}, {3, 4}, {4, 3}, {5, 4}, {6, 2}, {7, 2}, {8, 1}}},
        {Line::Midfield, {{5.8, 4.8, 6.0, 5.9, 6.0, 6.1, 6.2, 6.0, 6.1, 6.2, 4.5, 0, 5.7, 5.0, 5.3}},
                         {{0, 245}, {1, 22}, {3, 3}, {4, 3}, {5, 3}, {6, 2}, {7, 2}}},
        {Line::Forward,  {{7.0, 3.5, 6.4, 6.4, 6.4, 6.3, 5.5, 6.3, 6.2, 6.0, 3.5, 0, 5.6, 5.1, 5.7}},
                         {{0, 205}, {1, 14}, {3, 2}, {4, 2}, {5, 1}, {6, 2}}},
    };
}
// clang-format on

constexpr int kLowestRating = 35;
constexpr int kHighestRating = 99;
constexpr int kFreshTries = 100;
constexpr int kMendingTries = 2000;
// Each round draws every player of the line again.
constexpr int kFittingRounds = 200;
// A fraction of the wanted mean: for 6.0, the line may be off by less than 0.21.
constexpr double kTolerance = 0.035;

/// How a position differs from the rest of its line.
struct Lean {
    double pace = 0;   ///< towards speed, away from strength
    double flair = 0;  ///< towards attack, away from defence
};

// Positions that are not listed take the shape of their line unchanged.
Lean leanOf(Position position) {
    switch (position) {
        case DC: return {-0.7, -0.3};
        case DL:
        case DR: return {0.9, 0.4};
        case ML:
        case MR:
        case FL:
        case FR: return {1, 0.4};
        case DM:
        case MD: return {-0.7, -1.5};
        case MA:
        case MF: return {-0.7, 1.3};
        default: return {};
    }
}

// A DC, with a pace of -0.7, loses 0.7 in Speed and Accelerate and gains 0.7 in Body. The shape's
// total may shift, but drawAbilities scales by the new total, so the player's ability sum does
// not.
Shape leaning(Shape shape, Lean lean) {
    for (const Ability quick : {Speed, Accelerate}) shape[quick] += lean.pace;
    shape[Body] -= lean.pace;
    shape[Attack] += lean.flair;
    for (const Ability guard : {Defense, Tackling}) shape[guard] -= lean.flair;
    return shape;
}

/// Changes some ability by one point, within 1 .. 10.
void nudge(AbilitySet& abilities, int step, Random& random) {
    // Tries at random until an ability can take the step, so at least one must have room. The
    // fourteen abilities hold 14 to 140 points together, and the sums dealt in levels.cpp run from
    // 18 to 121.
    for (;;) {
        const Ability ability = kAbilities[random.below(kAbilityCount)];
        const int value = abilities[ability] + step;
        if (ability == GKKeeping || value < 1 || value > 10) continue;
        abilities[ability] = value;
        return;
    }
}

AbilitySet drawAbilities(const Recruit& recruit, const Shape& shape, Random& random) {
    // With a shape that totals 70 and a sum of 84 the scale is 1.2, so a 6.0 in the shape is drawn
    // around 7.2, up to 2.6 either way.
    const double scale = recruit.abilitySum / std::accumulate(shape.begin(), shape.end(), 0.0);
    // Starts from the recruit's row to keep the GKKeeping he was dealt.
    AbilitySet abilities = recruit.row.abilities;
    int missing = recruit.abilitySum;
    for (const Ability ability : kAbilities) {
        if (ability == GKKeeping) continue;
        const double value = shape[ability] * scale + 2.6 * wobble(random);
        abilities[ability] = std::clamp(static_cast<int>(std::lround(value)), 1, 10);
        missing -= abilities[ability];
    }
    // Rounding, clamping and chance leave the total off. Each nudge moves it by one point, so it
    // ends exactly at the ability sum.
    for (int i = 0; i < std::abs(missing); ++i) nudge(abilities, missing > 0 ? 1 : -1, random);
    return abilities;
}

/// 0 when a loading pass would leave the player in his position, with a rating in range.
int misfit(PlayerRecord player, const AbilitySet& abilities) {
    const Position listed = player.profile.position;
    // An MF counts as in place when the rating shows him as MA, and a DM when it shows him as MD.
    const Position shown = listed == MF ? MA : listed == DM ? MD : listed;
    player.abilities = abilities;
    ratePlayer(player);
    const int overall = player.profile.overall;
    // A wrong position weighs 10, and a rating adds its distance from the range: 32 in the wrong
    // position gives 13.
    return (player.profile.position == shown ? 0 : 10) +
           std::abs(overall - std::clamp(overall, kLowestRating, kHighestRating));
}

/// Draws afresh for a while, then moves single points about: the best and the worst need that.
void fitAbilities(Recruit& recruit, const Shape& shape, Random& random) {
    AbilitySet best = drawAbilities(recruit, shape, random);
    for (int tries = 0; tries < kFreshTries + kMendingTries && misfit(recruit.row, best) > 0; ++tries) {
        // The first 100 tries are new draws, the rest start from the best so far. One point up and
        // one down leave the ability sum as it was.
        AbilitySet next = tries < kFreshTries ? drawAbilities(recruit, shape, random) : best;
        nudge(next, 1, random);
        nudge(next, -1, random);
        // An equal misfit is accepted too, so the search can wander on instead of sticking. If the
        // tries run out, the best found is kept.
        if (misfit(recruit.row, next) <= misfit(recruit.row, best)) best = next;
    }
    recruit.row.abilities = best;
}

// The seats must not be empty, as their number is the divisor.
double meanOf(const Seats& seats, Ability ability) {
    double sum = 0;
    for (const Recruit* recruit : seats) sum += recruit->row.abilities[ability];
    return sum / static_cast<double>(seats.size());
}

/// Fitting players to their positions bends a line's means, so the shape is bent back until they hold.
void fitLine(const Seats& seats, const Shape& means, Random& random) {
    Shape shape = means;
    for (int round = 0; round < kFittingRounds; ++round) {
        for (Recruit* recruit : seats) {
            fitAbilities(*recruit, leaning(shape, leanOf(recruit->row.profile.position)), random);
        }
        bool holds = true;
        for (const Ability ability : kAbilities) {
            if (ability == GKKeeping) continue;
            const double shortfall = means[ability] - meanOf(seats, ability);
            holds = holds && std::abs(shortfall) < means[ability] * kTolerance;
            // Only a third of the gap is made up in a round, which dampens the chance in a single
            // draw. A mean of 5.4 where 6.0 is wanted raises the shape by 0.2.
            shape[ability] += shortfall / 3;
        }
        if (holds) return;
    }
    throw std::runtime_error("with this seed a line misses its mean abilities; try another");
}

/// The better a goalkeeper, the better he keeps goal. The few who cannot at all are reserves of small clubs.
void dealKeeping(const Seats& seats, const LinePlan& plan, Random& random) {
    // A higher promise earns a later, higher card. For outfield players chance, up to 100 points,
    // nearly drowns the ability sum; for goalkeepers it is at most 10. Taking off 100 pushes a
    // makeweight towards the zeros at the front of the deck.
    const auto promise = [&](const Recruit& recruit) {
        if (plan.line != Line::Goal) return recruit.abilitySum + 100 * wobble(random);
        const bool makeweight = recruit.slot >= kStarters && recruit.club != kUserClub && recruit.club < 45;
        return recruit.abilitySum - (makeweight ? 100 : 0) + 10 * wobble(random);
    };
    deal(deckOf(plan.keeping), sortedBy(seats, promise),
         [](Recruit& recruit, int value) { recruit.row.abilities[GKKeeping] = value; });
}

void dealHeights(Recruits& recruits, Random& random) {
    // Strong players tend to be tall and fast ones short, with two points extra for goalkeepers.
    const auto build = [&random](const Recruit& recruit) {
        const AbilitySet& abilities = recruit.row.abilities;
        const int keeper = recruit.row.profile.position == GK ? 2 : 0;
        return abilities[Body] - abilities[Speed] + keeper + 5 * wobble(random);
    };
    // The counts add up to 859, as do the four keeping decks together: 80, 273, 280 and 226. A
    // change in the number of recruits must be made in both places.
    deal(deckOf<int>({{150, 2},
                      {155, 3},
                      {160, 72},
                      {165, 14},
                      {168, 1},
                      {170, 218},
                      {175, 34},
                      {178, 2},
                      {180, 369},
                      {183, 2},
                      {185, 32},
                      {190, 98},
                      {195, 7},
                      {200, 4},
                      {210, 1}}),
         sortedBy(everyone(recruits), build),
         [](Recruit& recruit, int cm) { recruit.row.profile.height = cm; });
}

}  // namespace

void dealAbilities(Recruits& recruits, Random& random) {
    for (const LinePlan& plan : linePlans()) {
        const Seats seats = seatsWhere(
            recruits, [&plan](const Recruit& r) { return lineLetter(r.row.profile.position) == plan.line; });
        // Must come before fitLine, which copies the keeping into every draw and rates the players
        // with it.
        dealKeeping(seats, plan, random);
        fitLine(seats, plan.means, random);
    }
    dealHeights(recruits, random);
}

}  // namespace boots
