#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/side.h"
#include "data/team.h"

namespace boots {

/// The pictures that make up the scene of a match, each counted from 1.
struct PitchLook {
    int fieldShadow = 1;   ///< the stadium, 1 .. 24
    int fieldgrass = 1;    ///< the ground, 1 .. 6
    int fieldpattern = 8;  ///< the mowing pattern, 1 .. 8
    int fieldadboard = 1;  ///< the boards, 1 .. 3
};

inline constexpr int kMatchSubstitutions = 3;
inline constexpr int kLineUpCredit = 99;                      ///< `canSub` before a match
inline constexpr int kMatchCredit = kMatchSubstitutions + 1;  ///< `canSub` at kick-off

struct Substitutions {
    int canSub = kMatchCredit;  ///< the credit: a substitution costs 1, and the last 1 cannot be spent
    std::vector<int> subList;   ///< the bench slots of the players taken off, in order

    int left() const { return canSub - 1; }

    bool operator==(const Substitutions&) const = default;
};

/// How a match ended for the user's club.
enum class Verdict { Win, Draw, Defeat };

constexpr Verdict verdictOf(const PerSide<int>& goals) {
    if (goals[Side::A] == goals[Side::B]) return Verdict::Draw;
    return goals[Side::A] > goals[Side::B] ? Verdict::Win : Verdict::Defeat;
}

/// What outlives the engine. The statistics pages and the shoot-out fill it in for the result to read.
struct MatchOutcome {
    PerSide<int> score;
    PerSide<int> penScore;                ///< 0:0 unless there was a shoot-out
    PerSide<std::string> textScoreboard;  ///< the scorers: "J.Marlow(64'), " for each goal, the name isolated
    int managerPoint = 0;
    std::string textMOTM;  ///< the man of the match

    Verdict byScore() const { return verdictOf(score); }

    /// The same, but a shoot-out settles a level score.
    Verdict verdict() const { return byScore() == Verdict::Draw ? verdictOf(penScore) : byScore(); }
};

/// The coming, current or last match.
struct MatchDay {
    ClubNumber opponent = 1;
    PerSide<int> jersey;   ///< the kits worn, once a clash has been settled
    bool homeaway = true;  ///< the user's club is at home
    PitchLook pitchLook;
    std::string textStadium;                             ///< "Home: Carpark"
    std::array<PlayerCode, kStarters> tmpOppositSave{};  ///< the opponent's eleven, to be put back afterwards
    Substitutions substitutions;
    int seletply = 0;  ///< the lineup slot selected on the board
    MatchOutcome outcome;
};

}  // namespace boots
