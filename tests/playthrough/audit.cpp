/*
 * Checks a running career for broken rules and throws a DriverError, naming the day, at the first
 * one found. Squads are checked in both modes, the league table outside challenge mode only, and
 * the saved career last.
 */
#include "playthrough/audit.h"

#include <fmt/core.h>

#include "state/saved_career.h"

namespace boots {
namespace {

void require(bool holds, const Game& game, std::string_view complaint) {
    if (!holds) throw DriverError(fmt::format("on day {}: {}", game.career.day, complaint));
}

void auditSquads(const Game& game) {
    std::vector<int> places(kPlayerRows);
    for (ClubNumber club = kUserClub; club <= maxTm; ++club) {
        for (const PlayerCode code : game.tm[club].squad) {
            // Empty slots and fillers may repeat across squads, so only real players are counted.
            if (code == emptyCode || isFiller(code)) continue;
            require(++places[code] == 1, game, "a player stands in two places");
            require(code < fillerCopyCode, game, "a filler's match row has outlived its match");
        }
    }
    const Squad& squad = game.atm().squad;
    require(std::count(squad.begin(), squad.end(), userCode) == 1, game, "the user is not in his squad");
    require(numSquad(squad) >= kStarters && numSquad(squad) <= maxPly, game, "the squad is out of bounds");
    require(game.atm().teamInfo.money >= 0, game, "the club is in debt");
}

void auditTable(const Game& game) {
    const auto played = [](const LeagueLine& line) { return line.wins + line.draws + line.losses; };
    int winsOverLosses = 0;
    int places = 0;
    for (const ClubNumber club : game.career.leg) {
        const LeagueLine& line = game.tm[club].leagueLine;
        // Comparing each club with the user's makes all of them equal to one another.
        require(played(line) == played(game.atm().leagueLine), game,
                "clubs have played unequal numbers of matches");
        require(line.points == 3 * line.wins + line.draws, game,
                "a club's points do not follow from its results");
        winsOverLosses += line.wins - line.losses;
        // Each place sets its own bit, so place 3 sets bit 3. The mask below has bits 1 to 8: a
        // missing place leaves a gap and a place 0 sets a bit too many.
        places |= 1 << line.leaguePos;
    }
    require(winsOverLosses == 0, game, "wins and losses differ");
    require(places == 0b111111110, game, "the places are not 1 to 8");
}

}  // namespace

void auditCareer(const Game& game, Storage& storage) {
    auditSquads(game);
    if (!game.career.challengeMode) auditTable(game);
    // Only a damaged save fails; any other state passes.
    require(previewSavedCareer(game.database, storage).state != SaveState::Damaged, game,
            "the save does not load");
}

}  // namespace boots
