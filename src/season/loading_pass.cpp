/*
 * Prepares the game for the week that begins: table and cup status first, then the players and the
 * other clubs. Player rows must be refreshed before they are developed, because development adds
 * to whatever the rows hold.
 */
#include "season/loading_pass.h"

#include <fmt/format.h>

#include "base/text.h"
#include "season/ai_teams.h"
#include "season/player_table.h"
#include "season/ranking.h"

namespace boots {
namespace {

CupStatus cupStatusOfWeek(const CareerState& career) {
    const bool cupWeek = career.cupWeek() && career.week < seasonLength;
    // A club that is out gets RestWeek in a cup week and Out in the others.
    if (career.cupMode.knockedOut()) return cupWeek ? CupStatus::RestWeek : CupStatus::Out;
    return cupWeek ? CupStatus::CupMatch : CupStatus::In;
}

}  // namespace

void beginWeek(Game& game) {
    rankDivision(game);
    game.career.cupMode.cupStatus = cupStatusOfWeek(game.career);
}

std::optional<std::string> retryLine(const CareerState& career) {
    if (!career.challengeMode || career.retry <= 0) return std::nullopt;
    return fmt::format("The {} try.", ordinal(career.retry + 1));
}

void runLoadingPass(Game& game) {
    beginWeek(game);
    refreshPlayerTable(game);
    developAndRate(game);
    updateAiTeams(game);
}

}  // namespace boots
