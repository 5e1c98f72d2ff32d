/*
 * Resets the shared Game from the database's built-in rows, and copies the user's line-up and
 * tactics to and from bestEleven.
 */
#include "state/game.h"

namespace boots {

void initGameData(Game& game, DateTime now) {
    game.tm = game.database.builtInClubRows;
    game.ply = game.database.builtInPlayerRows;
    game.career = {};
    game.career.myBirthDate = now;
    game.settings = {};
    game.tactics = {};
    game.bestEleven = {};
    game.matchDay = {};
    game.creation = {};
}

void saveBest11(Game& game) {
    game.bestEleven = {.atmSave = game.atm().squad,
                       .formation = game.atm().teamInfo.formation,
                       .atmTacticsSave = game.tactics.atmTactics,
                       .atactArowSave3 = game.tactics.atactArowSave};
}

void loadBest11(Game& game) {
    const BestEleven& best = game.bestEleven;
    // A snapshot with either of its first two slots empty leaves the present squad alone, but its
    // formation and arrows are still taken.
    if (best.atmSave[0] != emptyCode && best.atmSave[1] != emptyCode) game.atm().squad = best.atmSave;
    game.atm().teamInfo.formation = best.formation;
    game.tactics.atactArowSave = best.atactArowSave3;

    // Copied field by field, because assigning the whole struct would also overwrite the current
    // marking option.
    TeamTactics& tactics = game.tactics.atmTactics;
    tactics.arrowPreset = best.atmTacticsSave.arrowPreset;
    tactics.passingStyle = best.atmTacticsSave.passingStyle;
    tactics.keyPlayer = best.atmTacticsSave.keyPlayer;
}

}  // namespace boots
