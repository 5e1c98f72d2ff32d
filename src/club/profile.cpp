/*
 * Edits and reads the user's profile and his club's look straight in the Game and keeps no state
 * here. Heights pass through one small table of statures, so snapping, stepping and naming agree
 * with one another. A stadium is found by walking a table of levels down from the top.
 */
#include "club/profile.h"

#include <fmt/format.h>

#include "data/leagues.h"
#include "state/creation.h"

namespace boots {
namespace {

struct Stature {
    int height;  ///< cm
    std::string_view word;
};
constexpr std::array<Stature, 3> kStatures{{{160, "Short"}, {175, "Normal"}, {190, "Tall"}}};

// Every height falls into a stature: 169 is short, 170 and 185 are normal, 186 is tall.
int statureOf(int height) {
    if (height < 170) return 0;
    return height <= 185 ? 1 : 2;
}

/// The stadium row of each level. The night ground is no level, and the twelve kits' grounds are one.
constexpr std::array kStadiumRows{0, 1, 2, 3, 4, 6, 7, 8, 9, kFirstKitStadiumRow, 22, 23};

}  // namespace

void storeNames(Game& game, const TypedNames& names) {
    PlayerProfile& profile = game.user().profile;
    game.atm().teamInfo.teamName = names.teamName;
    profile.surname = acceptedSurname(names.surname).value_or(profile.surname);
    // The initial that stands in for a missing given name shows as an empty field, and must outlive it.
    if (names.givenName != unframed(profile.givenName)) profile.givenName = framed(names.givenName);
}

void snapBuild(Game& game) {
    PlayerProfile& profile = game.user().profile;
    if (profile.foot == Foot::Both) profile.foot = Foot::Right;
    profile.height = kStatures[statureOf(profile.height)].height;
}

void switchFoot(Game& game) {
    Foot& foot = game.user().profile.foot;
    foot = otherFoot(foot);
}

void stepHeight(Game& game) {
    int& height = game.user().profile.height;
    // The height is sorted first, then moved on: 180 counts as normal and becomes 190, and 190
    // wraps round to 160.
    height = kStatures[cycled(statureOf(height), 1, kStatures.size())].height;
}

std::string_view heightWord(int height) {
    return kStatures[statureOf(height)].word;
}

void stepKit(Game& game, int step) {
    int& kit = game.atm().teamInfo.kit;
    kit = cycled(kit, step, kKitCount);
    // The coming match keeps its own kit for side A, which has to follow the club's.
    game.matchDay.jersey[Side::A] = kit;
}

int totalManagerPoints(const Game& game) {
    int total = 0;
    for (ClubNumber club = 0; club <= maxTm; ++club) total += game.tm[club].teamInfo.bestManagerPoint;
    return total;
}

// Starts at level 11 and stops at the first threshold that the strength exceeds; an equal strength
// is not enough, and level 0 needs none. Level and row differ, as level 5 is row 6. The kits'
// grounds are all judged by the threshold of their first row.
StadiumLevel stadiumLevel(const TeamInfo& club) {
    int level = static_cast<int>(kStadiumRows.size()) - 1;
    while (level > 0 && club.strength <= arrStadium[kStadiumRows[level]].threshold) --level;
    const int row = kStadiumRows[level];
    return {level, row == kFirstKitStadiumRow ? row + club.kit : row};
}

std::string stadiumText(const TeamInfo& club) {
    const StadiumLevel stadium = stadiumLevel(club);
    return fmt::format("Lv{} {}", stadium.level, arrStadium[stadium.row].name);
}

}  // namespace boots
