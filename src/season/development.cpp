#include "season/development.h"

#include <algorithm>

namespace boots {
namespace {

using enum Ability;
using Trait = bool (*)(const PlayerRecord&);

bool anyone(const PlayerRecord&) {
    return true;
}

template <Ability Stronger, Ability Weaker>
bool leansTo(const PlayerRecord& player) {
    const AbilitySet& abilities = player.abilities;
    return abilities[Stronger] > abilities[Weaker] || abilities[Body] == abilities[Defense];
}

template <int Height>
bool tallerThan(const PlayerRecord& player) {
    return player.profile.height > Height;
}

template <int Height>
bool shorterThan(const PlayerRecord& player) {
    return player.profile.height < Height;
}

template <Line Home>
bool playsIn(const PlayerRecord& player) {
    return lineLetter(player.profile.position) == Home;
}

constexpr int kNever = 0;

/// How one ability rises and falls. Pass is earned with goals and assists, the rest with appearances.
struct Curve {
    Trait trait;
    int costWith;      ///< what a point costs a young player who has the trait
    int costWithout;   ///< and one who has not
    int yearsPerLoss;  ///< once he is in decline
};

struct Pace {
    int daysPerYear;
    PerAbility<Curve> curves;
};

constexpr Pace kLeaguePace{seasonLength,
                           {{{
                               {leansTo<Attack, Defense>, 75, kNever, 4},  // Attack
                               {leansTo<Defense, Attack>, 67, kNever, 4},  // Defense
                               {tallerThan<180>, 59, 74, 6},               // Body
                               {shorterThan<180>, 58, 75, 4},              // Speed
                               {playsIn<Line::Midfield>, kNever, 50, 3},   // Accelerate
                               {tallerThan<175>, 62, 72, 7},               // Shoot
                               {anyone, 18, kNever, 8},                    // Pass
                               {anyone, 46, kNever, 6},                    // Accurate
                               {shorterThan<175>, 58, kNever, 5},          // Technique
                               {playsIn<Line::Defence>, 76, 48, 8},        // Dribbling
                               {playsIn<Line::Forward>, kNever, 52, 4},    // Tackling
                               {playsIn<Line::Goal>, 55, kNever, 9},       // GK Keeping
                               {anyone, 52, kNever, 3},                    // Stamina
                               {anyone, kNever, kNever, 10},               // Mentality
                               {anyone, 45, kNever, 4},                    // Movement
                           }}}};

constexpr Pace kChallengePace{7,
                              {{{
                                  {leansTo<Attack, Defense>, 15, kNever, 3},  // Attack
                                  {leansTo<Defense, Attack>, 15, kNever, 3},  // Defense
                                  {tallerThan<180>, 11, kNever, 5},           // Body
                                  {tallerThan<180>, kNever, 13, 3},           // Speed
                                  {tallerThan<180>, kNever, 8, 2},            // Accelerate
                                  {tallerThan<180>, 18, kNever, 4},           // Shoot
                                  {tallerThan<175>, kNever, 19, 6},           // Pass
                                  {anyone, 10, kNever, 4},                    // Accurate
                                  {tallerThan<175>, 6, kNever, 4},            // Technique
                                  {anyone, 9, kNever, 6},                     // Dribbling
                                  {playsIn<Line::Forward>, kNever, 17, 3},    // Tackling
                                  {playsIn<Line::Goal>, 19, kNever, 7},       // GK Keeping
                                  {anyone, 14, kNever, 2},                    // Stamina
                                  {anyone, kNever, kNever, 7},                // Mentality
                                  {anyone, 7, kNever, 2},                     // Movement
                              }}}};

constexpr int kPeakAge = 28;     ///< older players learn more slowly
constexpr int kDeclineAge = 30;  ///< or the age at which he joined, if that is higher

/// Abilities grow in their order, so Defense is compared with an Attack that has just grown.
void grow(PlayerRecord& player, const SquadStats& stats, const Pace& pace) {
    const double lessPoint = std::max(player.profile.age - kPeakAge, 0) / 3.0 + 1;
    for (const Ability ability : kAbilities) {
        const Curve& curve = pace.curves[ability];
        const int cost = curve.trait(player) ? curve.costWith : curve.costWithout;
        const double earned = ability == Pass ? stats.goalTotal + stats.assistTotal : stats.appearances;
        if (cost != kNever) player.abilities[ability] += static_cast<int>(earned / cost / lessPoint);
    }
}

}  // namespace

void develop(PlayerRecord& player, const SquadStats& stats, const CareerState& career) {
    const Pace& pace = career.challengeMode ? kChallengePace : kLeaguePace;
    const int dropAge = std::max(player.profile.age, kDeclineAge);
    player.profile.age += (career.day - stats.joinDay) / pace.daysPerYear;
    grow(player, stats, pace);

    const int yearsInDecline = std::max(player.profile.age - dropAge, 0);
    for (const Ability ability : kAbilities) {
        player.abilities[ability] -= yearsInDecline / pace.curves[ability].yearsPerLoss;
    }
}

}  // namespace boots
