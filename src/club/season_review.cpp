/*
 * Turns the raw career state into what the screens show: the table, the fixture of a week, the cup
 * stage and the cards still to win. Nothing here changes the game.
 */
#include "club/season_review.h"

#include <fmt/core.h>

#include <algorithm>

namespace boots {
namespace {

constexpr std::array<std::string_view, 3> kLastStages{"Semi-finals", "Finals", "Champion"};
constexpr int kSemiFinalRound = 5;

}  // namespace

std::array<ClubNumber, kDivisionSize> standings(const Game& game) {
    std::array<ClubNumber, kDivisionSize> clubs{};
    std::copy_n(game.career.leg.begin(), kDivisionSize, clubs.begin());
    // Clubs that share a leaguePos keep their order in career.leg.
    std::stable_sort(clubs.begin(), clubs.end(), [&game](ClubNumber first, ClubNumber second) {
        return game.tm[first].leagueLine.leaguePos < game.tm[second].leagueLine.leaguePos;
    });
    return clubs;
}

Engagement seasonEngagement(const CareerState& career, int week) {
    // With cupRound 2, a cup week 11 gives 11 / 3 = 3 and is held back, unless a result is already
    // stored for it.
    const bool beyondNextRound = isCupWeek(week) && week / 3 > career.cupMode.cupRound;
    if (beyondNextRound && career.resultIn(week).empty()) {
        return {std::nullopt, career.cupMode.knockedOut() ? "No cup" : "---"};
    }
    return {career.opponentIn(week), {}};
}

std::string cupProgress(const CupMode& cupMode) {
    const int round = cupMode.cupRound;
    if (cupMode.knockedOut() || round < kSemiFinalRound) return fmt::format("Round {}", round + 1);
    // Rounds 5, 6 and 7 map to the three stages, so cupRound must not go beyond 7 here.
    return std::string(kLastStages[round - kSemiFinalRound]);
}

int playersToCollect(const Game& game, ClubNumber club) {
    const Squad& squad = game.tm[club].squad;
    return static_cast<int>(std::count_if(squad.begin(), squad.end(), [&game](PlayerCode code) {
        return isCollectable(code, game.ply[code]) && !isCollected(game.ply[code].profile.scoutState);
    }));
}

}  // namespace boots
