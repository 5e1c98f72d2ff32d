#pragma once

#include <array>
#include <string>

#include "data/player.h"

namespace boots {

/// A club's place in the club table.
using ClubNumber = int;

inline constexpr ClubNumber kUserClub = 0;
inline constexpr ClubNumber kLastRealClub = 80;
inline constexpr ClubNumber freeTm = 81;     ///< the free-agent pool
inline constexpr ClubNumber maxTm = 81;      ///< the last club that a loop over all clubs visits
inline constexpr ClubNumber spareTeam = 99;  ///< a second "New Team", used by a takeover
inline constexpr int kClubRows = 100;

/// The `classicTeams`, whose players stay off the market until they are unlocked.
constexpr bool isClassicTeam(ClubNumber club) {
    return club >= 78 && club <= kLastRealClub;
}

inline constexpr int kStarters = 11;   ///< lineup slots 0 .. 10; slot 0 is the goalkeeper
inline constexpr int kClubSlots = 20;  ///< the lineup slots of every club but the user's
inline constexpr int maxPly = 24;      ///< the user's highest lineup slot, and the most players he can have
inline constexpr int kKitCount = 12;

/// Player codes by lineup slot. The slots that a club does not have stay empty.
using Squad = std::array<PlayerCode, maxPly + 1>;

enum class Formation { F442, F433, F451, F352, F343, F532, F541 };
inline constexpr int kFormationCount = 7;

template <class T>
using PerFormation = EnumArray<Formation, T, kFormationCount>;

struct TeamInfo {
    std::string teamName;  ///< many built-in names end with a blank, which is part of the name
    Formation formation = Formation::F442;
    int money = 0;             ///< dollars
    int strength = 0;          ///< the sum of the starters' `overall`
    int kit = 0;               ///< 0 .. 11; also picks the crest
    int bestManagerPoint = 0;  ///< the most manager points that the user has taken from this club

    bool operator==(const TeamInfo&) const = default;
};

struct LeagueLine {
    int points = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int leaguePos = 0;  ///< 1 .. 8 once ranked

    bool operator==(const LeagueLine&) const = default;
};

struct TeamRecord {
    Squad squad{};
    TeamInfo teamInfo;
    LeagueLine leagueLine;

    bool operator==(const TeamRecord&) const = default;
};

/// Indexed by club number. Places 82 to 98 are unused.
using ClubTable = std::array<TeamRecord, kClubRows>;

/// The level shown for a club.
inline int teamLevel(const TeamRecord& club) {
    return club.teamInfo.strength / 10;
}

/// The number of players in a packed squad.
inline int numSquad(const Squad& squad) {
    int count = 0;
    while (count <= maxPly && squad[count] != emptyCode) ++count;
    return count;
}

}  // namespace boots
