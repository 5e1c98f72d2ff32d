#include "season/rating.h"

#include <algorithm>

#include "base/text.h"

namespace boots {
namespace {

using enum Ability;
using enum Position;

/// Stamina, Mentality and Movement, left off the end of each row, weigh nothing.
using Weights = PerAbility<double>;

// clang-format off
//                                Att  Def   Body  Speed Accel Shoot Pass  Accur Tech Drib Tackle Keep
constexpr Weights kKeeper       {{0,   2,    2,    0,    0,    1,    0,    0,    0,   0,   2,     3}};
constexpr Weights kCentreBack   {{1,   1.95, 1.95, 1,    0,    1.95, 1,    0,    0,   1,   1.95,  0}};
constexpr Weights kHolder       {{1,   1,    1.95, 1,    0,    1.95, 1.95, 0,    0,   1,   1.95,  0}};
constexpr Weights kFullBack     {{1,   1.95, 1,    1.95, 0,    1,    1.95, 0,    0,   1,   1.95,  0}};
constexpr Weights kMidfielder   {{1,   1,    1.8,  1,    0,    1,    1.8,  1,    1,   1.8, 1,     0}};
constexpr Weights kWinger       {{1,   0,    1,    2,    1,    1,    2,    1,    2,   1,   0,     0}};
constexpr Weights kStriker      {{1.8, 0,    1.8,  1.8,  1,    1,    1,    1.8,  1,   1,   0,     0}};
constexpr Weights kWideForward  {{1.8, 0,    1,    1.8,  1,    1,    1.8,  1.8,  1,   1,   0,     0}};
// clang-format on

constexpr int kLowestValue = 40;  ///< dollars
constexpr int kValuePerGoal = 5;  ///< dollars; an assist is worth the same

const Weights& weightsOf(Position position) {
    switch (position) {
        case GK: return kKeeper;
        case DC: return kCentreBack;
        case MD: return kHolder;
        case DL:
        case DR: return kFullBack;
        case ML:
        case MR: return kWinger;
        case FC:
        case FM:
        case MF: return kStriker;
        case FL:
        case FR: return kWideForward;
        default: return kMidfielder;
    }
}

/// The first unit of a weight and the rest are added apart: the rounding decides ratings at the edges.
int overallOf(const AbilitySet& abilities, Position position) {
    const Weights& weights = weightsOf(position);
    double sum = 0;
    for (const Ability ability : kAbilities) {
        if (weights[ability] == 0) continue;
        sum += abilities[ability];
        sum += abilities[ability] * (weights[ability] - 1);
    }
    return static_cast<int>(sum * 0.75) + 20;
}

/// A player with no given name takes the third letter of his surname, or the first of a shorter one.
void supplyInitial(PlayerProfile& profile) {
    if (!trimmed(profile.givenName).empty()) return;
    const std::string third = trimmed(clusterAt(profile.surname, 3));
    profile.givenName = ' ' + upperCase(third.empty() ? initial(profile.surname) : third);
}

void bringIntoRange(PlayerRecord& player) {
    PlayerProfile& profile = player.profile;
    profile.age = std::max(profile.age, 16);
    profile.height = std::clamp(profile.height, 150, 210);
    if (player.squadStats)
        player.squadStats->condition = std::clamp(player.squadStats->condition, 1.0, 100.0);
    for (int& value : player.abilities) value = std::clamp(value, 1, 10);
    if (profile.position == DM) profile.position = MD;
    if (profile.position == MA || profile.position == None) profile.position = MC;
}

/// Moves a player out of a line that his Attack and Defense do not suit.
Position suitedLine(const PlayerRecord& player) {
    const int attack = player.abilities[Attack];
    const int defense = player.abilities[Defense];
    Position position = player.profile.position;
    const auto among = [&position](Position centre, Position left, Position right) {
        return position == centre || position == left || position == right;
    };
    if (among(FC, FL, FR) && attack < defense) position = DC;
    if (among(FC, FL, FR) && attack <= 2) position = MC;
    if (among(DC, DL, DR) && attack - 3 >= defense) position = FC;
    if (among(DC, DL, DR) && defense <= 2) position = MC;
    if (among(MC, ML, MR) && attack + 3 < defense) position = DC;
    return position;
}

/// Within a line the quick go wide, on the side of their foot, and the strong to the middle.
Position suitedRole(const PlayerRecord& player) {
    const Position position = player.profile.position;
    const bool right = player.profile.foot == Foot::Right;
    const int pace = player.abilities[Speed] - player.abilities[Body];
    const int flair = player.abilities[Attack] - player.abilities[Defense];
    switch (lineLetter(position)) {
        case Line::Defence:
            if (pace >= 0) return right ? DR : DL;
            return pace <= -2 ? DC : position;
        case Line::Midfield:
            if (pace >= 2) return right ? MR : ML;
            if (pace > -2) return position == MF ? MA : position;
            if (flair >= 2) return MA;
            return flair <= -2 ? MD : MC;
        case Line::Forward:
            if (pace >= 2) return right ? FR : FL;
            if (pace > -2) return position;
            return flair <= -2 ? FM : FC;
        default: return position;
    }
}

}  // namespace

void rateWhereHePlays(PlayerRecord& player) {
    supplyInitial(player.profile);
    bringIntoRange(player);
    player.profile.overall = overallOf(player.abilities, player.profile.position);
}

void ratePlayer(PlayerRecord& player) {
    player.profile.position = suitedLine(player);
    rateWhereHePlays(player);
    player.profile.position = suitedRole(player);
}

int marketValueOf(const PlayerRecord& player, int baseValue) {
    const double overall = player.profile.overall;
    double value = (3.0 * baseValue + overall * overall * overall / 20) / 32;
    if (const auto& stats = player.squadStats)
        value += kValuePerGoal * (stats->goalTotal + stats->assistTotal);
    return std::max(static_cast<int>(value / 10) * 10, kLowestValue);
}

}  // namespace boots
