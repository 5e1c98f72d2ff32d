/*
 * Builds the tests' starting states in layers: launchedGame() from the shared rows, newCareer() by
 * running the creation steps on it, careerAtHub() by a loading pass on top. Assets and rows load
 * on first use and are then shared, while each Game is the caller's own.
 */
#include "support/fixtures.h"

#include "season/loading_pass.h"
#include "state/creation.h"
#include "state/season_setup.h"

namespace boots {

const Assets& testAssets() {
    static const Assets assets(BOOTS_TEST_ASSETS);
    return assets;
}

const Database& testDatabase() {
    static const Database database = loadDatabase(testAssets());
    return database;
}

Game launchedGame(std::uint64_t seed) {
    Game game(testDatabase(), seed);
    initGameData(game, 0);
    return game;
}

Game newCareer(bool challengeMode, std::uint64_t seed) {
    Game game = launchedGame(seed);
    // Set before setUpSeason(), which lays out a ladder or a league by it.
    game.career.challengeMode = challengeMode;
    applyHeightRule(game.user());
    startBrowsingClubs(game);
    confirmFavourite(game);
    createClub(game, proposedTeamName(game));
    setUpSquad(game);
    setUpSeason(game);
    return game;
}

Game careerAtHub(bool challengeMode, std::uint64_t seed) {
    Game game = newCareer(challengeMode, seed);
    runLoadingPass(game);
    game.career.joinPly = {};
    game.career.temp0 = true;
    return game;
}

}  // namespace boots
