/*
 * Judges the players an opponent starts with and turns the verdicts into short texts and flags. A
 * lookup by slot comes first, and what follows reads the record it yields. The tag is found by
 * running through two constant tables, where a player's overall rating picks the band and the band
 * picks the limit his abilities are held against. Nothing is stored, so each call judges the game
 * as it stands.
 */
#include "matchday/scouting.h"

#include <fmt/format.h>

#include "base/text.h"

namespace boots {
namespace {

constexpr int kNameLength = 10;
constexpr int kMarkerLength = 4;
constexpr int kTargetManSlot = 10;

/// The ability that earns a tag, in three bands of rating, lowest first.
using BandLimits = std::array<int, 3>;

// The limits are shared by both weaknesses, so a row needs no limits of its own.
struct Weakness {
    std::string_view tag;
    Ability ability;
};

/// Both abilities must reach the limit.
struct Talent {
    // A talent resting on one ability names it twice, which lets the same test serve single and
    // paired rows.
    std::string_view tag;
    Ability first;
    Ability second;
    BandLimits atLeast;
};

// A later row overrules an earlier one, and any talent a weakness.
constexpr BandLimits kWeakAtMost{1, 2, 4};
constexpr std::array<Weakness, 2> kWeaknesses{{{"Thin", Ability::Body}, {"Slow", Ability::Speed}}};
constexpr std::array<Talent, 8> kTalents{{
    {"Mov", Ability::Attack, Ability::Defense, {4, 6, 8}},
    {"Tec", Ability::Technique, Ability::Dribbling, {4, 6, 8}},
    {"Tck", Ability::Tackling, Ability::Tackling, {4, 7, 9}},
    {"Def", Ability::Defense, Ability::Defense, {4, 7, 9}},
    {"Att", Ability::Attack, Ability::Attack, {4, 7, 9}},
    {"Pas", Ability::Pass, Ability::Pass, {4, 7, 9}},
    {"Spd", Ability::Speed, Ability::Speed, {4, 7, 9}},
    {"Bod", Ability::Body, Ability::Body, {4, 7, 9}},
}};

// The result indexes BandLimits, so it must stay within 0 and 2.
int bandOf(const PlayerRecord& player, int middleFrom, int topFrom) {
    if (player.profile.overall >= topFrom) return 2;
    return player.profile.overall >= middleFrom ? 1 : 0;
}

// Below 45 overall no weakness is reported. A player rated 62 is in band 1, so a Speed of 2 makes
// him "Slow" and 3 does not.
bool has(const PlayerRecord& player, const Weakness& weakness) {
    return player.profile.overall >= 45 &&
           player.abilities[weakness.ability] <= kWeakAtMost[bandOf(player, 60, 75)];
}

// At 55 overall the band is 1, so "Tck" needs a Tackling of 7, while "Mov" needs 6 in both of its
// abilities.
bool has(const PlayerRecord& player, const Talent& talent) {
    const int limit = talent.atLeast[bandOf(player, 40, 70)];
    return player.abilities[talent.first] >= limit && player.abilities[talent.second] >= limit;
}

bool isTargetMan(const PlayerRecord& forward, const PlayerRecord& firstReserve) {
    return forward.profile.height >= 185 && forward.profile.height > firstReserve.profile.height &&
           forward.abilities[Ability::Body] - 1 > firstReserve.abilities[Ability::Speed];
}

}  // namespace

// Empty slots all yield AICode1, so several slots may give the same player.
PlayerCode opponentStarterCode(const Game& game, int slot) {
    const PlayerCode code = game.btm().squad[slot];
    return code == emptyCode ? AICode1 : code;
}

const PlayerRecord& opponentStarter(const Game& game, int slot) {
    return game.ply[opponentStarterCode(game, slot)];
}

std::string nameLabel(const Game& game, int slot) {
    const std::string surname = unframed(opponentStarter(game, slot).profile.surname);
    const int markingOption = game.tactics.atmTactics.markingOption;
    if (markingOption == 0 || markingPair(markingOption).opponentSlot != slot) {
        return cutCharacters(surname, 0, kNameLength);
    }
    const PlayerRecord& marker = game.playerAt(game.atm(), markingPair(markingOption).markerSlot);
    return fmt::format("[{}]{}", isolated(cutCharacters(marker.profile.surname, 1, kMarkerLength)),
                       isolated(surname));
}

// The views point at string literals, so they outlive the call.
std::string_view scoutingTag(const Game& game, int slot) {
    const PlayerRecord& player = opponentStarter(game, slot);
    if (slot == kTargetManSlot && isTargetMan(player, game.playerAt(game.btm(), kStarters))) return "Target";

    std::string_view tag;
    for (const Weakness& weakness : kWeaknesses) {
        if (has(player, weakness)) tag = weakness.tag;
    }
    // With Attack and Speed both 7 at 55 overall, "Att" is set first and "Spd" then replaces it.
    for (const Talent& talent : kTalents) {
        if (has(player, talent)) tag = talent.tag;
    }
    return tag;
}

std::string ratingLabel(const Game& game, int slot) {
    return fmt::format("{} {}", opponentStarter(game, slot).profile.overall, scoutingTag(game, slot));
}

// A strength of 660 averages 60 and puts the bar at 64.2, so 65 passes and 64 does not.
bool isStrongInHisTeam(const Game& game, int slot) {
    const int overall = opponentStarter(game, slot).profile.overall;
    return overall >= 40 && overall >= game.btm().teamInfo.strength / 11.0 * 1.07;
}

bool isStrongInThisMatch(const Game& game, int slot) {
    // Dividing by 18 instead of 22 lifts the bar above the plain average: 1080 together gives 60,
    // and 61 is the first rating to pass.
    const int bothStrengths = game.atm().teamInfo.strength + game.btm().teamInfo.strength;
    return opponentStarter(game, slot).profile.overall > bothStrengths / 18.0;
}

}  // namespace boots
