#pragma once

#include "state/game.h"

// What the user can do to his line-up on the board, before a match and during one.
namespace boots {

/// Before a match a player can be benched and brought back at will; in one he leaves for good.
enum class BoardTime { BeforeMatch, InMatch };

enum class Swap { Refused, Starters, Bench, Substitution };
enum class RunArrow { Defend, Attack };

constexpr bool isStarter(int slot) {
    return slot < kStarters;
}

/// Whether the player in this slot has been substituted in the current match.
bool isTakenOff(const Substitutions& substitutions, int slot);

/// What exchanging the players of two lineup slots would be.
Swap swapBetween(const Game& game, int subply, int tarply);

/// Exchanges the players of two lineup slots, unless that is refused.
Swap substitution(Game& game, int subply, int tarply, BoardTime time);

/// Counts the user's strength again, rounded down to tens until the next loading pass.
void recountStrength(Game& game);

/// Flips one of a starter's arrows. The arrows in force, whatever their preset, become the edited set.
void toggleArrow(Game& game, int slot, RunArrow arrow);

/// What the undo control takes back. Tactics, arrows and strength stay as they are.
struct UndoSnapshot {
    Squad squad;
    Substitutions substitutions;
};

UndoSnapshot takeUndoSnapshot(const Game& game);
void undo(Game& game, const UndoSnapshot& snapshot);

/// A player who cannot keep goal and stands in it.
bool isMakeshiftKeeper(const PlayerRecord& goalkeeper);

/// Whether the board greys this player's position in this slot.
bool isOutOfPlace(const PlayerRecord& player, int slot);

/// Well above his club's average, though not so good that his rating's own colour says so.
bool standsOut(const PlayerRecord& player, const TeamRecord& club);

}  // namespace boots
