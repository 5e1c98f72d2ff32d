/*
 * Carries a finished match into the career: manager points, cards, squad records and income, then
 * the booking that moves the calendar on, and last the save. The steps share the Game and change
 * it in place, so their order matters. The helpers at the end answer the result page's questions
 * and change nothing.
 */
#include "season/match_result.h"

#include <algorithm>

#include "matchday/pre_match.h"
#include "season/competitions.h"
#include "season/income.h"
#include "season/new_cards.h"
#include "state/saved_career.h"

namespace boots {
namespace {

/// What a manager point is worth against a club of equal strength.
constexpr int kEvenMatchWeight = 50;

// Condition regained after a match, on top of the player's Mentality.
constexpr int kStarterRest = 18;
constexpr int kBenchRest = 30;
constexpr int kFriendlyRest = 10;  ///< on top of either

constexpr int kAdvertFreeDays = 5;  ///< of a league career

void awardManagerPoints(Game& game) {
    TeamInfo& opponent = game.btm().teamInfo;
    int& managerPoint = game.matchDay.outcome.managerPoint;
    // Strength 260 against the user's 240 gives a weight of 70, so 2 points become (2 + 1) * 70 =
    // 210. Against a club weaker by 50 or more the weight would be zero or negative, and the
    // points are multiplied by 50 instead.
    const int weight = kEvenMatchWeight + opponent.strength - game.atm().teamInfo.strength;
    managerPoint = weight > 0 ? (managerPoint + 1) * weight : managerPoint * kEvenMatchWeight;
    opponent.bestManagerPoint = std::max(opponent.bestManagerPoint, managerPoint);
}

// A starter is credited with the appearance even if tookPart() is false; a substitute needs it to
// be true. Goals and assists are added for both.
void addToRecord(SquadStats& record, const MatchStats& match, bool isStarter) {
    if (isStarter || match.tookPart()) {
        ++record.appearances;
        record.ratingSum += match.matchRating;
    }
    record.goalTotal += match.goals;
    record.assistTotal += match.assists;
}

void updateSquad(Game& game) {
    // A ladder match lost on score leaves the records alone, but the players' condition still
    // changes.
    const bool counts = !game.career.challengeMode || game.matchDay.outcome.byScore() != Verdict::Defeat;
    for (int slot = 0; slot <= maxPly; ++slot) {
        PlayerRecord& player = game.playerAt(game.atm(), slot);
        if (game.atm().squad[slot] == emptyCode || !player.squadStats) continue;

        const bool isStarter = slot < kStarters;
        const int rest =
            (isStarter ? kStarterRest : kBenchRest) + (game.career.isFriendly ? kFriendlyRest : 0);
        // May go above 100 here; the next rating pass clamps it to 1 .. 100.
        player.squadStats->condition =
            player.matchStats.matchStamina + player.abilities[Ability::Mentality] + rest;
        if (counts) addToRecord(*player.squadStats, player.matchStats, isStarter);
    }
}

void payIncome(Game& game) {
    game.career.income = matchIncome(game.career, game.matchDay.outcome, game.btm().teamInfo.strength);
    game.atm().teamInfo.money += game.career.income;
}

}  // namespace

// A second call for the same match would weight the manager points again and pay the income twice.
MatchResult applyMatchResult(Game& game, Storage& storage) {
    CareerState& career = game.career;
    MatchResult result;
    // Week and round are copied now because bookMatch moves the career on. The income is worked
    // out before it for the same reason, as its tariffs read the day, week and cup round.
    result.week = career.week;
    result.cupRound = career.cupMode.cupRound;

    restoreOpponentEleven(game);
    awardManagerPoints(game);
    collectNewCards(game);
    updateSquad(game);
    payIncome(game);
    result.txtMsg = bookMatch(game);

    loadBest11(game);
    career.tempunlockClassic = false;
    career.FriendlyTm = 1 + game.random.below(kLastRealClub);
    // Saved after the last change to the career, so that the file holds the state the next match
    // starts from.
    result.saved = saveGame(game, storage);
    return result;
}

bool mayEndSeasonAtOnce(const CareerState& career) {
    return career.seasonOver() && career.numCards() == 0;
}

bool advertFollowsResult(const Game& game) {
    // In a league career day 5 is still free and day 6 is the first that can bring one.
    return game.career.challengeMode || (game.career.day > kAdvertFreeDays && game.settings.isHighQuality);
}

std::string scorerList(std::string_view textScoreboard) {
    constexpr std::string_view kSeparator = ", ";
    if (textScoreboard.ends_with(kSeparator)) textScoreboard.remove_suffix(kSeparator.size());
    return std::string(textScoreboard);
}

}  // namespace boots
