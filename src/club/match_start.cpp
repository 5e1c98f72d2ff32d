/*
 * Settles the opponent, the friendly marks and the kits before a match, and moves the calendar
 * when none is played. The week's match and friendlies go through meet, which ends in BtmInfo;
 * rechallenge sets the same fields itself because its kit rule differs. The opponent has to be set
 * before the kits, which depend on what he wears.
 */
#include "club/match_start.h"

#include <algorithm>

#include "club/agenda.h"
#include "state/season_setup.h"

namespace boots {
namespace {

struct KitClash {
    int userKit;
    int opponentKit;
    int changedKit;
};

/// Kits that look alike. Each row is tried on the kit that the rows before it left.
constexpr std::array<KitClash, 19> kKitClashes{{
    {3, 9, 10}, {9, 3, 4},  {1, 3, 4},   {3, 1, 2},   {1, 8, 9},   {8, 1, 2}, {2, 10, 1},
    {10, 2, 0}, {1, 9, 10}, {9, 1, 2},   {3, 7, 8},   {7, 3, 4},   {9, 7, 8}, {7, 9, 10},
    {2, 11, 1}, {11, 2, 0}, {10, 11, 0}, {11, 10, 0}, {11, 11, 0},
}};

constexpr int kLastKit = kKitCount - 1;
constexpr int kRestCondition = 15;
constexpr int kFriendlyEvery = 3;  ///< days

constexpr int kLadderLeap = 11;
constexpr int kSeasonLeap = 20;
constexpr int kLastWeekToLeapFrom = 16;

/// The hub's matches are never re-challenges, whatever the history screen last set up.
void meet(Game& game, ClubNumber club, bool isFriendly) {
    game.matchDay.opponent = club;
    game.career.isFriendly = isFriendly;
    game.career.HistoryTm = 0;
    BtmInfo(game);
}

void rest(Game& game) {
    ++game.career.week;
    // The last bench place does not recover.
    forEachSquadPlayer(game, maxPly,
                       [](PlayerRecord&, SquadStats& stats) { stats.condition += kRestCondition; });
}

// The day counter takes the whole leap, while a league week stops at seasonLength. The ladder has
// no such end, so it is extended instead, once the week has moved.
void passWeeks(Game& game, int weeks) {
    CareerState& career = game.career;
    career.day += weeks;
    career.week += weeks;
    if (career.challengeMode) {
        extendLadder(game, career.week);
    } else {
        career.week = std::min(career.week, seasonLength);
    }
}

}  // namespace

int awayKit(int userKit, int opponentKit) {
    // Equal kits take the next number without consulting the table. The last kit has no next one,
    // so it goes on to the table.
    if (userKit == opponentKit && opponentKit != kLastKit) return opponentKit + 1;
    for (const KitClash& clash : kKitClashes) {
        // Rows chain, so their order matters: user 1 against 8 becomes 9 by {1, 8, 9}, then 10 by
        // {1, 9, 10}.
        if (clash.userKit == userKit && clash.opponentKit == opponentKit) opponentKit = clash.changedKit;
    }
    return opponentKit;
}

void BtmInfo(Game& game) {
    const int userKit = game.atm().teamInfo.kit;
    game.matchDay.jersey = {{userKit, awayKit(userKit, game.btm().teamInfo.kit)}};
}

void chooseNextOpponent(Game& game) {
    // The ladder must grow before opponentIn reads it; kWeeksAhead covers the furthest week that
    // the fixture strip shows.
    extendLadder(game, game.career.week + kWeeksAhead);
    game.matchDay.opponent = game.career.opponentIn(game.career.week);
    BtmInfo(game);
}

PlayRoad playWeek(Game& game) {
    const CareerState& career = game.career;
    // Done even when no match follows, which clears the marks of an earlier friendly or
    // re-challenge.
    meet(game, career.opponentIn(career.week), false);
    if (career.seasonOver()) return PlayRoad::SeasonEnd;
    if (!career.restWeek()) return PlayRoad::Match;
    rest(game);
    return PlayRoad::RestWeek;
}

bool isFriendlyOffered(const CareerState& career) {
    // The remainder must be 2, so friendlies fall on days 2, 5, 8 and so on.
    return career.day % kFriendlyEvery == kFriendlyEvery - 1 && !career.restWeek() && !career.seasonOver();
}

void acceptFriendly(Game& game) {
    meet(game, game.career.FriendlyTm, true);
}

bool canRechallenge(const CareerState& career, int step) {
    return step < career.week && !isCupWeek(step);
}

void rechallenge(Game& game, int step) {
    game.matchDay.opponent = game.career.HistoryTm = game.career.leg[step];
    game.career.isFriendly = true;

    // A re-challenge changes only the very same kit, not one that merely looks alike.
    const int userKit = game.atm().teamInfo.kit;
    int kit = game.btm().teamInfo.kit;
    // The last kit steps down, since there is none above it.
    if (kit == userKit) kit += kit == kLastKit ? -1 : 1;
    game.matchDay.jersey = {{userKit, kit}};
}

void fastForward(Game& game) {
    // Weeks up to 16 leap 20 at once; later ones move a single week.
    const int seasonLeap = game.career.week <= kLastWeekToLeapFrom ? kSeasonLeap : 1;
    const int weeks = game.career.challengeMode ? kLadderLeap : seasonLeap;
    forEachSquadPlayer(game, [weeks](PlayerRecord&, SquadStats& stats) { stats.appearances += weeks; });
    passWeeks(game, weeks);
}

void skipDay(Game& game) {
    passWeeks(game, 1);
}

}  // namespace boots
