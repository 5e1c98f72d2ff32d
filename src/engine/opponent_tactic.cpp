#include "engine/steps.h"

namespace boots {
namespace {

constexpr ArrowPair N{};
constexpr ArrowPair D{.defend = true};
constexpr ArrowPair A{.attack = true};
constexpr ArrowPair DA{.defend = true, .attack = true};

struct TacticPlan {
    int picture;
    RunArrows arrows;
};

constexpr EnumArray<OpponentTactic, TacticPlan, 7> kPlans{{{
    {1, {N, N, N, N, N, N, N, N, N, N, N}},
    {5, {N, D, D, D, D, D, D, D, D, D, D}},
    {6, {N, N, A, A, A, A, A, A, A, A, A}},
    {4, {N, D, D, D, D, A, A, N, N, A, A}},
    {3, {N, N, N, A, A, D, D, A, A, N, N}},
    {2, {N, A, A, D, D, A, A, D, D, A, A}},
    {4, {N, DA, DA, DA, DA, DA, DA, DA, DA, DA, DA}},
}}};

/// By lineup slot, the offsides after which the player is told to stay back; 0 for never.
constexpr std::array<int, kStarters> kOffsidesToDropBack{0, 0, 0, 0, 0, 0, 0, 3, 3, 2, 1};

/// `edge` is how much stronger side B is than the user's club.
OpponentTactic whenLevel(int edge) {
    if (edge < -100) return OpponentTactic::Defend;
    if (edge < 0) return OpponentTactic::Balanced;
    return edge < 100 ? OpponentTactic::Middle : OpponentTactic::Wings;
}

/// The stronger the club, the more situations its manager has an answer to.
OpponentTactic chooseTactic(const MatchState& match) {
    const int lead = match.teams[Side::B].score - match.teams[Side::A].score;
    const int strength = match.strength(Side::B);
    const int edge = strength - match.strength(Side::A);
    if (lead > 2) return OpponentTactic::Balanced;
    if (lead < 0 && strength > 450) return edge < 0 ? OpponentTactic::Counter : OpponentTactic::Attack;
    if (match.clok > 75 && strength > 550)
        return edge < 0 ? OpponentTactic::Defend : OpponentTactic::Balanced;
    if (lead == 0 && strength > 500) return whenLevel(edge);
    if (lead > 0 && strength > 700) return edge < 0 ? OpponentTactic::Defend : OpponentTactic::BoxToBox;
    return OpponentTactic::Balanced;
}

}  // namespace

void btmTactics(MatchState& match) {
    match.bTactic = chooseTactic(match);
    match.fieldDirection = kPlans[match.bTactic].picture;
    match.btactArow = kPlans[match.bTactic].arrows;
    for (int slot = 0; slot < kStarters; ++slot) {
        const int limit = kOffsidesToDropBack[slot];
        if (limit > 0 && match.teams[Side::B].offsidecount >= limit) match.btactArow[slot] = D;
    }
}

}  // namespace boots
