/*
 * Prepares the opponent's eleven and the stadium caption for a match, and puts the eleven back
 * afterwards. setUpMatch() saves the codes that restoreOpponentEleven() needs, so it has to run
 * first.
 */
#include "matchday/pre_match.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/leagues.h"
#include "matchday/scouting.h"

namespace boots {
namespace {

void giveFillersOwnRows(Game& game) {
    Squad& squad = game.btm().squad;
    for (int slot = 0; slot < kStarters; ++slot) {
        // Every slot is saved, filler or not, because the restore copies the whole eleven back.
        game.matchDay.tmpOppositSave[slot] = squad[slot];
        const PlayerCode code = opponentStarterCode(game, slot);
        if (!isFiller(code)) continue;

        // The slot number makes the row unique, even when several slots hold the same filler.
        squad[slot] = fillerCopyCode + slot;
        PlayerRecord& copy = game.ply[squad[slot]];
        copy.abilities = game.ply[code].abilities;
        copy.profile = game.ply[code].profile;
    }
}

}  // namespace

void setUpMatch(Game& game) {
    if (game.career.HistoryTm != 0) game.career.FriendlyTm = game.career.HistoryTm;
    giveFillersOwnRows(game);

    MatchDay& matchDay = game.matchDay;
    matchDay.outcome.managerPoint = 0;
    // `fieldShadow` counts from 1, the stadium rows from 0.
    matchDay.textStadium = fmt::format("{}: {}", matchDay.homeaway ? "Home" : "Away",
                                       arrStadium[matchDay.pitchLook.fieldShadow - 1].name);
}

void restoreOpponentEleven(Game& game) {
    const auto& eleven = game.matchDay.tmpOppositSave;
    std::copy(eleven.begin(), eleven.end(), game.btm().squad.begin());
}

}  // namespace boots
