#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

// What the opponent board tells about the opponent's eleven. Slots are the opponent's, 0 .. 10.
namespace boots {

/// The code of the player who starts in a slot. The free-agent pool has no eleven: fillers make it up.
PlayerCode opponentStarterCode(const Game& game, int slot);
const PlayerRecord& opponentStarter(const Game& game, int slot);

/// The surname, cut short; for the marked man his marker's first letters and all of it: "[Brac]Corvane".
std::string nameLabel(const Game& game, int slot);

/// One word for what is most striking about him, or nothing.
std::string_view scoutingTag(const Game& game, int slot);

/// "76 Spd".
std::string ratingLabel(const Game& game, int slot);

/// Well above the average of his own eleven.
bool isStrongInHisTeam(const Game& game, int slot);

/// Well above the average of both elevens.
bool isStrongInThisMatch(const Game& game, int slot);

}  // namespace boots
