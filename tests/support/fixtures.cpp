#include "support/fixtures.h"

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

}  // namespace boots
