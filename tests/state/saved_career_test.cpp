/*
 * Saves careers to storage in memory and loads them back, checking the record's layout, defaults,
 * limits and preview. playedCareer supplies a full Game, recordOf turns it into JSON, and with and
 * without alter one entry before the fixture loads the text. A complete record is read without
 * writing, one that lacks optional entries is filled in and stored again, and a bad one is refused
 * with the game left as it was.
 */
#include "state/saved_career.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/fixtures.h"
#include "support/memory_storage.h"

namespace boots {
namespace {

using Json = nlohmann::ordered_json;

/// A career in which every saved field has left its start value, some for the odd ones that play produces.
Game playedCareer(bool challengeMode) {
    Game game = newCareer(challengeMode);
    CareerState& career = game.career;
    career.week = 21;
    career.day = 30;
    career.retry = 2;
    career.cupMode = {3, CupStatus::Out, challengeMode ? 9 : 7};
    career.cupRecord = 11;
    career.clubRecord.leagueTitles = 4;
    career.legDivision = 73;
    career.fixtureResult[3] = "2:1";
    career.income = 140;
    career.FriendlyTm = 80;
    career.upgradePointUsed = 6;
    career.unlockClassic = true;
    career.dailyPlayTimes = -3;
    // Too large for 32 bits, so a narrower type on the way out or in would change it.
    career.myBirthDate = 1'798'307'460'123;
    game.settings = {.isSoundOn = false, .isHighQuality = false, .match01Scale = kWideZoom};
    game.tactics.atmTactics = {ArrowPreset::Edited, PassingStyle::LongBall, 0, 10};
    game.tactics.atactArowSave[3].defend = game.tactics.atactArowSave[10].attack = true;
    game.atm().teamInfo = {"Ωmega \"山\" \\", Formation::F541, 1230, 759, 11, 0};
    game.tm[5].teamInfo.bestManagerPoint = 300;
    game.tm[5].leagueLine = {10, 3, 1, 2, 8};
    game.playerAt(game.tm[60], 2).profile.scoutState = ScoutState::NewCard;
    game.ply[13].profile.scoutState = ScoutState::Listed;
    game.ply[13].profile.position = Position::MA;
    game.ply[13].squadStats->condition = -7.25;
    game.user().profile.givenName = " D";
    game.user().abilities[Ability::Movement] = 9;
    // The sum 0.1 + 187.2 is a computed double, so the written text must carry enough digits to
    // give back exactly the same value.
    game.user().squadStats = SquadStats{131.1, 5, 28, 0.1 + 187.2, 12, 7, 3};
    return game;
}

Json recordOf(Game game) {  // a copy: saving may change what the game knows of a damaged career
    MemoryStorage storage;
    EXPECT_TRUE(saveGame(game, storage));
    return Json::parse(storage.records[kSaveRecord]);
}

Json with(Json record, const char* pointer, const Json& value) {
    record[Json::json_pointer(pointer)] = value;
    return record;
}

Json without(const Json& record, const std::string& pointer) {
    // A remove operation throws when the path does not exist, so a mistyped pointer cannot pass
    // unnoticed. The array entries removed below are the last of their rows, so nothing after them
    // moves up.
    return record.patch(Json::array({{{"op", "remove"}, {"path", pointer}}}));
}

class SavedCareer : public testing::Test {
protected:
    bool load(const Json& record) { return loadText(record.dump()); }

    bool loadText(const std::string& text) {
        storage.records[kSaveRecord] = text;
        return loadGame(game, storage);
    }

    // Needs a game still as launched, with day 0, an empty ladder, 10 daily plays and built-in
    // rows, so no load may have succeeded earlier in the same test. The preview must reject the
    // same text as loading does.
    void expectRefused(const std::string& text) {
        EXPECT_FALSE(loadText(text));
        EXPECT_EQ(previewSavedCareer(testDatabase(), storage).state, SaveState::Damaged);
        EXPECT_EQ(storage.writes, 0);
        EXPECT_TRUE(game.career.day == 0 && game.career.leg.empty() && game.career.dailyPlayTimes == 10);
        EXPECT_TRUE(game.tm == testDatabase().builtInClubRows &&
                    game.ply == testDatabase().builtInPlayerRows);
    }

    Game game = launchedGame();
    MemoryStorage storage;
};

}  // namespace

TEST_F(SavedCareer, LoadingGivesBackWhatWasSaved) {
    // Both modes load into the same game, so the second load must replace everything the first one
    // left.
    for (const bool challengeMode : {true, false}) {
        Game played = playedCareer(challengeMode);
        const Tactics tactics = played.tactics;
        // Set after the copy was taken: this 5 must not come back, as the loaded tactics have to
        // equal the earlier copy.
        played.tactics.atmTactics.markingOption = 5;
        ASSERT_TRUE(load(recordOf(played)));

        EXPECT_EQ(recordOf(game), recordOf(played));
        EXPECT_TRUE(game.tm == played.tm && game.ply == played.ply);
        EXPECT_EQ(game.settings, played.settings);
        EXPECT_EQ(game.tactics, tactics);
        EXPECT_EQ(storage.writes, 0);

        game.tactics = {};
        std::swap(game.atm().squad[0], game.atm().squad[11]);
        loadBest11(game);
        EXPECT_EQ(game.tactics, tactics);
        EXPECT_EQ(game.atm(), played.atm());
    }
}

TEST_F(SavedCareer, TextIsReadComposedAndWrittenAsHeld) {
    Game played = playedCareer(false);
    played.user().profile.surname = " Nguye\u0302\u0303n ";
    played.atm().teamInfo.teamName = "Ca\u0300 Mau";
    const Json record = recordOf(played);
    // Saving keeps the accents as separate marks; it is loading that joins them with their letter.
    EXPECT_THAT(record.dump(), testing::HasSubstr("Nguye\u0302\u0303n"));
    ASSERT_TRUE(load(record));
    EXPECT_EQ(game.user().profile.surname, " Nguyễn ");
    EXPECT_EQ(game.atm().teamInfo.teamName, "Cà Mau");
}

TEST_F(SavedCareer, KeepsItsKeysAndNesting) {
    const Json record = recordOf(playedCareer(true));
    std::string keys;
    for (const auto& entry : record.items()) keys += entry.key() + ' ';
    EXPECT_EQ(
        keys,
        "schallengeMode sretry sday sweek scupMode sclubRecord slegDivision sleg scup smatch01Scale "
        "sfixture sfixtureResult satmTactics sunlockClassic sFriendlyTm supgradePointUsed sincome "
        "scupRecord smyBirthDate sdailyPlayTimes sisSoundOn sisHighQuality stm sply satactArow sscoutedPly ");

    // The texts fix types as well as values: challenge mode and sound are 1 or 0, but
    // sunlockClassic is true. Player rows sit one lower than in ply, so the MA given to ply[13] is
    // found at /sply/12, whereas club rows keep their numbers.
    const std::pair<const char*, const char*> values[] = {
        {"/schallengeMode", "1"},
        {"/sretry", "2"},
        {"/sday", "30"},
        {"/scupMode", "[3,-2,9]"},
        {"/sclubRecord", "[4,0,0]"},
        {"/slegDivision", "73"},
        {"/sfixture/2", "[0,0]"},
        {"/sfixtureResult/2", "[]"},
        {"/sfixtureResult/3", R"(["2:1"])"},
        {"/satmTactics", "[0,4,0,10]"},
        {"/sunlockClassic", "true"},
        {"/sFriendlyTm", "80"},
        {"/supgradePointUsed", "6"},
        {"/sincome", "140"},
        {"/scupRecord", "11"},
        {"/smyBirthDate", "1798307460123"},
        {"/sdailyPlayTimes", "-3"},
        {"/sisSoundOn", "0"},
        {"/stm/0/1", R"(["Ωmega \"山\" \\",6,1230,759,11,0])"},
        {"/stm/5/2", "[10,3,1,2,8]"},
        {"/stm/99", "[[],[],[]]"},
        {"/sply/0/2", "[100,5,0,5,0,0,0]"},
        {"/sply/12/1/3", R"(" MA ")"},
        {"/sply/25", "[[],[],[],[]]"},
        {"/satactArow/3", "[1,0]"},
        {"/sscoutedPly/60/2", "2"},
    };
    for (const auto& [pointer, text] : values) EXPECT_EQ(record.at(Json::json_pointer(pointer)).dump(), text);
}

TEST_F(SavedCareer, WhatAnOlderRecordLacksTakesItsDefaultAndIsStored) {
    // These are not always a new game's values: a missing play count becomes 9, although a
    // launched game starts with 10.
    const std::pair<const char*, Json> defaults[] = {
        {"/sclubRecord", {0, 0, 0}}, {"/smatch01Scale", 1.23},  {"/sFriendlyTm", 2},
        {"/sdailyPlayTimes", 9},     {"/sisHighQuality", true}, {"/sisSoundOn", 1},
        {"/satmTactics/3", 0},       {"/sply/11/2/6", 0},       {"/stm/5/1/5", 0}};
    const Json record = recordOf(playedCareer(false));
    for (const auto& [pointer, value] : defaults) {
        // Clears what the row before loaded, so a value left over cannot be mistaken for a
        // default.
        initGameData(game, 0);
        ASSERT_TRUE(load(without(record, pointer))) << pointer;
        // The load has rewritten the stored text. nlohmann::json sorts its keys, so their order
        // does not count in this comparison.
        EXPECT_EQ(nlohmann::json::parse(storage.records[kSaveRecord]),
                  nlohmann::json(with(record, pointer, value)));
    }
    initGameData(game, 0);
    ASSERT_TRUE(load(without(record, "/sscoutedPly")));
    EXPECT_EQ(game.playerAt(game.tm[60], 2).profile.scoutState, ScoutState::Default);
}

TEST_F(SavedCareer, AnOldLadderIsRebuiltAndAShortOneExtended) {
    const Json record = recordOf(playedCareer(true));
    // At week 21 a ladder of 84 entries, or of none, becomes 123 long, while one of 85 is enough
    // and stays. At week 312 a ladder of 312 grows by 63 to 375.
    const std::tuple<int, int, std::size_t> cases[] = {
        {84, 21, 123}, {0, 21, 123}, {85, 21, 85}, {312, 312, 375}};
    for (const auto& [savedLength, week, length] : cases) {
        ASSERT_TRUE(load(with(with(record, "/sleg", std::vector(savedLength, 7)), "/sweek", week)));
        EXPECT_EQ(game.career.leg.size(), length);
        EXPECT_EQ(game.career.week, week);
    }
}

TEST_F(SavedCareer, AValueThatNoRuleCouldUseIsRefusedAndChangesNothing) {
    // The day 4,294,967,297 is 2^32 + 1 and would shrink to a plausible 1 in 32 bits, so it must
    // be checked at full width. The amount 2,147,483,647 fits a 32-bit int and is refused all the
    // same.
    const std::pair<const char*, Json> faults[] = {
        {"/schallengeMode", 2},
        {"/sweek", -1},
        {"/sweek", 22},
        {"/sweek", 1.5},
        {"/sweek", "3"},
        {"/sday", 4'294'967'297},
        {"/scupMode/2", 8},
        {"/slegDivision", 74},
        {"/sleg/0", 82},
        {"/sleg/7", 3},
        {"/scup", Json::array()},
        {"/smatch01Scale", 0},
        {"/sfixture/0/1", 0},
        {"/sfixture/0", {0, 1}},
        {"/sfixtureResult/0", {2}},
        {"/satmTactics/3", 11},
        {"/sunlockClassic", 1},
        {"/sFriendlyTm", 0},
        {"/smyBirthDate", 1e300},
        {"/stm/0/0/11", 14},
        {"/stm/81/0/19", 1136},
        {"/stm/9/1/0", std::string(5000, 'x')},
        {"/stm/9/1/1", 7},
        {"/stm/9/1/2", 2'147'483'647},
        {"/stm/9/1/4", 12},
        {"/sply/3/1/4", 2},
        {"/sply/3/2/2", -1},
        {"/sply/3/2/3", nullptr},
        {"/sply/11/2", Json::array()},
        {"/satactArow/10", {0}},
        {"/sscoutedPly/81/19", Json::object()},
    };
    const Json record = recordOf(playedCareer(false));
    for (const auto& [pointer, value] : faults) {
        SCOPED_TRACE(pointer);
        expectRefused(with(record, pointer, value).dump());
    }
    // These entries have no default, unlike those removed in the test of older records, so their
    // absence is a fault.
    for (const char* key : {"/sweek", "/sincome", "/satactArow"}) expectRefused(without(record, key).dump());
}

TEST_F(SavedCareer, TextThatIsNoRecordIsRefused) {
    const std::string text = recordOf(playedCareer(true)).dump();
    const auto replaced = [&text](const std::string& from, const std::string& to) {
        return std::string(text).replace(text.find(from), from.size(), to);
    };
    // Well-formed but 200,000 arrays deep, so a reader that recursed once per level could run out
    // of stack.
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    // Among the cases, 0xC3 must be followed by a continuation byte in UTF-8, not a bracket; 1e999
    // is beyond the range of a double; and JSON has no NaN.
    for (const std::string& damaged : {std::string(), std::string("[]"), text.substr(0, text.size() - 1),
                                       text + "x", replaced("mega", "\xC3("), replaced("131.1", "1e999"),
                                       replaced("131.1", "NaN"), replaced("{", "{\"nest\":" + nest + ',')}) {
        expectRefused(damaged);
    }
}

TEST_F(SavedCareer, ThePreviewShowsTheLastSaveThatSucceeded) {
    EXPECT_EQ(previewSavedCareer(testDatabase(), storage).state, SaveState::Missing);
    Game played = playedCareer(true);
    ASSERT_TRUE(saveGame(played, storage));
    // From here a save fails, so week 22 must not reach the record and the preview still shows 21.
    storage.full = true;
    played.career.week = 22;
    EXPECT_FALSE(saveGame(played, storage));

    const CareerPreview preview = previewSavedCareer(testDatabase(), storage);
    EXPECT_EQ(preview.state, SaveState::Sound);
    EXPECT_EQ(preview.club, played.atm());
    EXPECT_EQ(preview.week, 21);
    EXPECT_EQ(preview.cupMode, played.career.cupMode);
}

}  // namespace boots
