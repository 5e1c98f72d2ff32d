/*
 * Rebuilds the player table from the built-in rows in two stages. The first resets the rows and
 * carries over what must last; the second derives abilities, ratings, values and club strengths
 * from them. Growth is added to the row itself, so the second stage must follow a fresh reset each
 * time, or the same appearances would count twice.
 */
#include "season/player_table.h"

#include <algorithm>
#include <utility>

#include "season/development.h"
#include "season/rating.h"

namespace boots {
namespace {

/// His age is not among these things: he is as young as his built-in row for ever.
void restoreOwnPlayer(PlayerRecord& user, const PlayerRecord& userPly) {
    // Overall and market value are not carried over, because rateAndValue works them out again
    // from these fields.
    user.abilities = userPly.abilities;
    user.profile.surname = userPly.profile.surname;
    user.profile.givenName = userPly.profile.givenName;
    user.profile.position = userPly.profile.position;
    user.profile.foot = userPly.profile.foot;
    user.profile.height = userPly.profile.height;
}

/// The user's own player trains instead, and a filler's row is shared with every other club.
void developSquad(Game& game) {
    for (const PlayerCode code : game.atm().squad) {
        PlayerRecord& player = game.ply[code];
        if (code == userCode || isFiller(code) || !player.squadStats) continue;
        develop(player, *player.squadStats, game.career);
    }
}

void packSquad(Squad& squad, const PlayerTable& ply) {
    const auto isGap = [&ply](PlayerCode code) { return code != userCode && isBlankRow(ply[code]); };
    // Keeps the order of those who stay: a, gap, b becomes a, b, emptyCode. The fill is needed
    // because remove_if leaves stale codes behind the new end.
    std::fill(std::remove_if(squad.begin(), squad.end(), isGap), squad.end(), emptyCode);
}

void rateAndValue(Game& game, PlayerCode code) {
    PlayerRecord& player = game.ply[code];
    if (code == userCode) {
        // Keeps the position the user chose, which ratePlayer could change.
        rateWhereHePlays(player);
    } else {
        ratePlayer(player);
    }
    // Starts from the built-in value and not the last one computed, so that prices do not compound
    // from week to week.
    player.profile.marketValue =
        marketValueOf(player, game.database.builtInPlayerRows[code].profile.marketValue);
}

/// An empty starting slot counts as the filler who is about to take it.
int strengthOf(const Squad& squad, const PlayerTable& ply) {
    int strength = 0;
    for (int slot = 0; slot < kStarters; ++slot) {
        strength += ply[squad[slot] == emptyCode ? AICode1 : squad[slot]].profile.overall;
    }
    return strength;
}

}  // namespace

void refreshPlayerTable(Game& game) {
    // The old table is kept whole until the lasting fields have been copied out of it.
    const PlayerTable before = std::exchange(game.ply, game.database.builtInPlayerRows);
    restoreOwnPlayer(game.user(), before[userCode]);
    for (ClubNumber club = kUserClub; club <= maxTm; ++club) {
        for (const PlayerCode code : game.tm[club].squad) {
            if (code == emptyCode) continue;
            game.ply[code].profile.scoutState = before[code].profile.scoutState;
            if (club == kUserClub) game.ply[code].squadStats = before[code].squadStats;
        }
    }
}

void developAndRate(Game& game) {
    developSquad(game);
    // Fillers come first because strengthOf reads the overall of AICode1 for gaps in an eleven.
    for (const PlayerCode filler : {AICode1, AICode2, AICode3}) rateAndValue(game, filler);
    for (ClubNumber club = kUserClub; club <= maxTm; ++club) {
        Squad& squad = game.tm[club].squad;
        packSquad(squad, game.ply);
        for (const PlayerCode code : squad) {
            if (code != emptyCode && !isFiller(code)) rateAndValue(game, code);
        }
        game.tm[club].teamInfo.strength = strengthOf(squad, game.ply);
        // Bench gaps stay empty, and so do those of freeTm, which gets no fillers.
        if (club != freeTm) std::replace(squad.begin(), squad.begin() + kStarters, emptyCode, AICode1);
    }
}

}  // namespace boots
