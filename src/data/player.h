#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_array.h"

namespace boots {

/// A player's place in the player table.
using PlayerCode = int;

inline constexpr PlayerCode emptyCode = 0;           ///< an empty lineup slot; row 0 is a blank row
inline constexpr PlayerCode marketCodeLimit = 1100;  ///< codes up to here can be collected and bought
inline constexpr PlayerCode userCode = 1121;         ///< the user's own player
inline constexpr PlayerCode AICode1 = 1122;          ///< the weak filler
inline constexpr PlayerCode AICode2 = 1123;          ///< the medium filler
inline constexpr PlayerCode AICode3 = 1124;          ///< the strong filler
inline constexpr PlayerCode fillerCopyCode = 1125;   ///< plus a starting slot: a filler's row for one match
inline constexpr int kPlayerRows = 1136;

constexpr bool isFiller(PlayerCode code) {
    return code >= AICode1 && code <= AICode3;
}

enum class Ability {
    Attack,
    Defense,
    Body,
    Speed,
    Accelerate,
    Shoot,
    Pass,
    Accurate,
    Technique,
    Dribbling,
    Tackling,
    GKKeeping,
    Stamina,
    Mentality,
    Movement,
};
inline constexpr int kAbilityCount = 15;

template <class T>
using PerAbility = EnumArray<Ability, T, kAbilityCount>;

/// 1 .. 10 each after a loading pass.
using AbilitySet = PerAbility<int>;

inline constexpr PerAbility<std::string_view> arrAbility{
    {"Attack", "Defense", "Body", "Speed", "Accelerate", "Shoot", "Pass", "Accurate", "Technique",
     "Dribbling", "Tackling", "GK Keeping", "Stamina", "Mentality", "Movement"}};

inline constexpr auto kAbilities = [] {
    std::array<Ability, kAbilityCount> all{};
    for (int i = 0; i < kAbilityCount; ++i) all[i] = static_cast<Ability>(i);
    return all;
}();

enum class Position { None, GK, DC, DL, DR, DM, MD, MC, MF, MA, ML, MR, FM, FC, FL, FR };
enum class Line { None, Goal, Defence, Midfield, Forward };

/// The code as it is stored and shown, with a blank on each side: " DC ".
std::string_view positionCode(Position position);

/// Position::None for a text that is no code.
Position positionFromCode(std::string_view code);

/// The line that the code's first letter names, so " DM " is a defender and " MD " a midfielder.
Line lineLetter(Position position);

enum class Foot { Left = -1, Both = 0, Right = 1 };

enum class ScoutState { Listed = -4, Default = -3, NotCollected = 0, Collected = 1, NewCard = 2 };

constexpr bool isCollected(ScoutState state) {
    return state >= ScoutState::Collected;
}

struct PlayerProfile {
    std::string surname = " ";    ///< framed by one blank on each side
    std::string givenName = " ";  ///< likewise
    int age = 0;
    Position position = Position::None;
    Foot foot = Foot::Right;
    int height = 170;     ///< cm
    int marketValue = 0;  ///< dollars; a base value in the built-in rows
    int spareNumber = 0;  ///< carried and saved, never read
    int overall = -1;     ///< the rating; -1 until a loading pass has rated him
    ScoutState scoutState = ScoutState::Default;

    bool operator==(const PlayerProfile&) const = default;
};

/// What a player has done since he joined the user's squad. The defaults are those of his first day.
struct SquadStats {
    double condition = 100;  ///< 1 .. 100 after a loading pass; a result may leave it outside
    int spareStat = 5;       ///< carried and saved, never read
    int appearances = 0;
    double ratingSum = 5;
    int goalTotal = 0;
    int assistTotal = 0;
    int joinDay = 0;

    bool operator==(const SquadStats&) const = default;
};

/// What a player has done in the current match.
struct MatchStats {
    double matchRating = 0;
    int goals = 0;
    int shots = 0;
    int assists = 0;
    int passes = 0;   ///< crosses included
    int tackles = 0;  ///< blocks and saves included
    int clearances = 0;
    int failRunning = 0;        ///< balls lost to a tackle
    double matchStamina = 100;  ///< can fall below 0

    /// How a bench player shows that he was on the pitch.
    bool tookPart() const {
        return shots > 0 || passes > 0 || tackles > 0 || clearances > 0 || failRunning > 0;
    }

    bool operator==(const MatchStats&) const = default;
};

struct PlayerRecord {
    AbilitySet abilities;
    PlayerProfile profile;
    std::optional<SquadStats> squadStats;  ///< only in the user's squad
    MatchStats matchStats;

    bool operator==(const PlayerRecord&) const = default;
};

/// Indexed by player code.
using PlayerTable = std::vector<PlayerRecord>;

/// A name as it is stored: " Marlow ".
std::string framed(std::string_view name);

/// A stored name without its first and last character; empty when it is shorter than that.
std::string unframed(std::string_view name);

/// The character after a stored name's leading blank; empty when there is none.
std::string initial(std::string_view name);

/// "J. Marlow".
std::string shortName(const PlayerProfile& profile);

/// A surname that marks an empty row: nothing or a blank after the leading blank, or the number 0.
bool isBlankSurname(std::string_view surname);

inline bool isBlankRow(const PlayerRecord& player) {
    return isBlankSurname(player.profile.surname);
}

/// The stored form of a typed surname, or nothing for one that would make its bearer a blank row.
std::optional<std::string> acceptedSurname(std::string_view typed);

/// A real, rated player: one who can become a card and be bought.
bool isCollectable(PlayerCode code, const PlayerRecord& player);

/// 100 for a player who has no squad statistics.
double conditionOf(const PlayerRecord& player);

/// The mean match rating, cut to one decimal; 0 before the first appearance.
double meanRating(const PlayerRecord& player);

}  // namespace boots
