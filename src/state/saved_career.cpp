#include "state/saved_career.h"

#include "state/saved_layout.h"
#include "state/season_setup.h"

namespace boots {
namespace {

constexpr int kPlayTimesIfMissing = 9;
constexpr std::size_t kOldLadderLength = maxTm + 3;  ///< a ladder no longer than this has no cup steps

/// Clears what a record does not hold, and sets what an older one may lack.
void setDefaults(Game& game) {
    game.career.clubRecord = {};
    game.career.dailyPlayTimes = kPlayTimesIfMissing;
    game.settings.isHighQuality = true;
    game.tactics.atmTactics = {};
    for (TeamRecord& club : game.tm) club.teamInfo.bestManagerPoint = 0;
    for (PlayerRecord& player : game.ply) player.squadStats.reset();
}

/// Throws DamagedRecord and then leaves the game half read.
void readCareer(SavedRecord& record, Game& game) {
    setDefaults(game);
    describeCareer(record, game);
}

void completeLadder(Game& game) {
    if (game.career.challengeMode && game.career.leg.size() <= kOldLadderLength) {
        game.career.leg.clear();
        ladderPass(game, 0);
    }
    extendLadder(game, game.career.week);
}

}  // namespace

bool saveGame(Game& game, Storage& storage) {
    if (game.damagedSaveInPlace && setAsideDamagedCareer(game, storage) != SetAside::Kept) return false;
    Game written = game;  // one description serves both ways, so it cannot take a constant game
    SavedRecord record;
    describeCareer(record, written);
    return storage.write(kSaveRecord, record.text());
}

bool loadGame(Game& game, Storage& storage) {
    const std::optional<std::string> text = storage.read(kSaveRecord);
    if (!text) return false;
    try {
        SavedRecord record(*text);
        Game rehearsal = game;
        readCareer(record, rehearsal);
        readCareer(record, game);
        // Should this write fail, the next load takes the same defaults again.
        if (record.lacksSomething()) static_cast<void>(saveGame(game, storage));
    } catch (const DamagedRecord&) {
        return false;
    }
    saveBest11(game);
    completeLadder(game);
    return true;
}

CareerPreview previewSavedCareer(const Database& database, Storage& storage) {
    const std::optional<std::string> text = storage.read(kSaveRecord);
    if (!text) return {};
    try {
        SavedRecord record(*text);
        if (record.isEmpty()) return {};
        Game saved(database, 0);
        initGameData(saved, 0);
        readCareer(record, saved);
        return {SaveState::Sound, saved.atm(), saved.career.week, saved.career.cupMode};
    } catch (const DamagedRecord&) {
        return {SaveState::Damaged};
    }
}

SetAside setAsideDamagedCareer(Game& game, Storage& storage) {
    const SetAside outcome = storage.setAside(kSaveRecord);
    game.damagedSaveInPlace = outcome != SetAside::Kept;
    return outcome;
}

}  // namespace boots
