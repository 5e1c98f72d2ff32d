/*
 * Carries out the user's changes to his line-up and judges how his players fit their slots.
 * substitution() lets swapBetween() decide first and changes nothing when that refuses. Squad,
 * credit and the list of players taken off belong together, which is why a snapshot holds and
 * restores all three.
 */
#include "matchday/line_up.h"

#include <algorithm>

namespace boots {
namespace {

constexpr int kLastDefenderSlot = 4;
constexpr int kFirstForwardSlot = 9;

// The key player is stored counting back from the last starter slot, which is 0. When two starters
// change places the number follows the man: if he moves from slot 9 to the last one, it becomes 0.
void keepKeyPlayer(TeamTactics& tactics, int subply, int tarply) {
    const int slot = tactics.keyPlayerSlot();
    if (slot != subply && slot != tarply) return;
    tactics.keyPlayer = kStarters - 1 - (slot == subply ? tarply : subply);
}

}  // namespace

bool isTakenOff(const Substitutions& substitutions, int slot) {
    const std::vector<int>& subList = substitutions.subList;
    return std::find(subList.begin(), subList.end(), slot) != subList.end();
}

Swap swapBetween(const Game& game, int subply, int tarply) {
    const Substitutions& substitutions = game.matchDay.substitutions;
    const auto isAvailable = [&](int slot) {
        return game.atm().squad[slot] != emptyCode && !isTakenOff(substitutions, slot);
    };
    if (subply == tarply || !isAvailable(subply) || !isAvailable(tarply)) return Swap::Refused;
    // Exchanges within the eleven or within the bench cost no credit.
    if (isStarter(subply) == isStarter(tarply)) return isStarter(subply) ? Swap::Starters : Swap::Bench;
    return substitutions.left() > 0 ? Swap::Substitution : Swap::Refused;
}

Swap substitution(Game& game, int subply, int tarply, BoardTime time) {
    const Swap swap = swapBetween(game, subply, tarply);
    if (swap == Swap::Refused) return swap;

    std::swap(game.atm().squad[subply], game.atm().squad[tarply]);
    // In a substitution the key player's slot stays as it is, so a man who comes on for him takes
    // over the role.
    if (swap == Swap::Starters) keepKeyPlayer(game.tactics.atmTactics, subply, tarply);
    if (swap == Swap::Substitution) {
        Substitutions& substitutions = game.matchDay.substitutions;
        --substitutions.canSub;
        // After the exchange the man taken off sits in the bench slot, the higher of the two.
        // Swapping 3 with 14 lists 14, and swapBetween() then refuses that slot.
        if (time == BoardTime::InMatch) substitutions.subList.push_back(std::max(subply, tarply));
    }
    return swap;
}

void recountStrength(Game& game) {
    int sum = 0;
    // Adds up the eleven overalls rather than averaging them; a sum of 767 becomes 760.
    for (int slot = 0; slot < kStarters; ++slot) sum += game.playerAt(game.atm(), slot).profile.overall;
    game.atm().teamInfo.strength = sum / 10 * 10;
}

void toggleArrow(Game& game, int slot, RunArrow arrow) {
    Tactics& tactics = game.tactics;
    // Copied before the preset changes, because the arrows in force depend on the preset.
    tactics.atactArowSave = tactics.atactArow();
    tactics.atmTactics.arrowPreset = ArrowPreset::Edited;

    ArrowPair& pair = tactics.atactArowSave[slot];
    bool& chosen = arrow == RunArrow::Attack ? pair.attack : pair.defend;
    bool& opposite = arrow == RunArrow::Attack ? pair.defend : pair.attack;
    chosen = !chosen;
    if (game.career.challengeMode) opposite = false;  // only league mode allows both arrows
}

UndoSnapshot takeUndoSnapshot(const Game& game) {
    return {game.atm().squad, game.matchDay.substitutions};
}

void undo(Game& game, const UndoSnapshot& snapshot) {
    game.atm().squad = snapshot.squad;
    game.matchDay.substitutions = snapshot.substitutions;
}

bool isMakeshiftKeeper(const PlayerRecord& goalkeeper) {
    return lineLetter(goalkeeper.profile.position) != Line::Goal &&
           goalkeeper.abilities[Ability::GKKeeping] <= 2;
}

bool isOutOfPlace(const PlayerRecord& player, int slot) {
    if (!isStarter(slot)) return false;
    if (slot == 0 && isMakeshiftKeeper(player)) return true;

    const Line line = lineLetter(player.profile.position);
    // Forward slots grey only defenders, and slots 5 to 8 grey nobody. Slot 0 also falls under the
    // last test, so a forward in goal is grey however well he keeps.
    if (slot >= kFirstForwardSlot) return line == Line::Defence;
    return slot <= kLastDefenderSlot && (line == Line::Forward || player.profile.position == Position::MA);
}

bool standsOut(const PlayerRecord& player, const TeamRecord& club) {
    const int overall = player.profile.overall;
    // Strength is the sum of eleven ratings, hence the 11. At 760 the bar is 73.9, cut to 73, so
    // ratings from 73 to 79 stand out.
    return overall > 40 && overall < 80 && overall >= static_cast<int>(club.teamInfo.strength / 11.0 * 1.07);
}

}  // namespace boots
