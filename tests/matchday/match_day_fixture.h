#pragma once

#include <fmt/format.h>

#include "state/game.h"

namespace boots {

/// Two faultless sides of middling players: the user's 18 are codes 1 .. 18, the opponent's 12 follow
/// from 101. Each is called after his code: " P7 ".
inline Game evenMatch(std::uint64_t seed = 1) {
    static const Database blankRows;
    Game game(blankRows, seed);
    initGameData(game, 0);
    for (const Side side : kSides) {
        TeamRecord& club = game.club(side);
        club.teamInfo.strength = 550;
        for (int slot = 0; slot < (side == Side::A ? 18 : 12); ++slot) {
            const PlayerCode code = slot + (side == Side::A ? 1 : 101);
            club.squad[slot] = code;
            PlayerRecord& player = game.ply[code];
            player.abilities.values.fill(5);
            player.profile = {.surname = fmt::format(" P{} ", code),
                              .position = Position::MC,
                              .foot = Foot::Both,
                              .overall = 50};
            if (side == Side::A) player.squadStats.emplace();
        }
    }
    return game;
}

}  // namespace boots
