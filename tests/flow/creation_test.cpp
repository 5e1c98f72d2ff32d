/*
 * Covers the way into a career: the creation pages with their news cards, and the resuming of a
 * saved one. Creation tests press through the pages on an empty storage and then inspect the Game.
 * Resuming tests first put a record into storage, whole, cut short or mutated, and then start a
 * driver on it or hand the record to resumeAndPlayOn. A record found at launch is resumed or
 * reported as damaged. Creating a career writes nothing, and the first save comes with a match,
 * which is why the old record can still be checked after a creation.
 */
#include "playthrough/creation.h"

#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "playthrough/match_day.h"
#include "playthrough/record_mutator.h"
#include "playthrough/resuming.h"
#include "state/saved_career.h"
#include "support/fixtures.h"

namespace boots {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string& builtInName(ClubNumber club) {
    return testDatabase().builtInClubRows[club].teamInfo.teamName;
}

/// Presses Create and gives the players whose news cards come before the hub.
std::vector<PlayerCode> createAndReadNews(Driver& driver) {
    std::vector<PlayerCode> cards;
    driver.tap("btnCreate03");
    // The screens at which the wait may end: another news card, or one of the places reached when
    // the news is over.
    const std::vector<std::string> stops{"newsScreen", "hubScreen", "leagueScreen", "trainingScreen"};
    for (driver.until(stops); driver.screen() == "newsScreen"; driver.until(stops)) {
        const CareerState& career = driver.game().career;
        // Read before the tap, which moves on to the next card. Without temp0 the card is about
        // the user's own player.
        cards.push_back(career.temp0 ? career.joinPly.newsPlayer : userCode);
        driver.tap("btnMenu01");
    }
    returnToHub(driver);
    return cards;
}

/// A challenge career saved in a cup week, still in the cup unless told otherwise.
MemoryStorage storageWithCareer(CupStatus cupStatus = CupStatus::CupMatch) {
    // The figures are picked up again by the tests: week 5 shows as "Week 6", strength 759 as
    // level 75, kit 9 as crest frame 10 and cup round 1 as "2". The club's info is assigned as a
    // whole, so members not named here take their defaults.
    Game game = newCareer(true);
    game.career.day = game.career.week = 5;
    game.career.cupMode.cupStatus = cupStatus;
    game.career.cupMode.cupRound = 1;
    game.atm().teamInfo = {.teamName = "Saved United", .money = 120, .strength = 759, .kit = 9};
    game.settings.isSoundOn = false;
    MemoryStorage storage;
    EXPECT_TRUE(saveGame(game, storage));
    return storage;
}

void quit(Driver& driver) {
    driver.tap("btnSetting");
    driver.tap("btnQuit");
    driver.until("startPage");
}

}  // namespace

TEST(Creation, AChallengeCareerKeepsEveryChoiceMadeOnTheWay) {
    MemoryStorage storage;
    Driver driver(storage);
    driver.until("startPage");
    EXPECT_FALSE(driver.shows("btnPrevFrame"));
    for (const char* control : {"btnLeague", "btnPrevFrame", "btnNextFrame", "btnFoot", "btnPrevHeight"}) {
        driver.tap(control);
    }
    // A press without a release must already change the height. The Cancel below ends the gesture,
    // so no release follows that could count again.
    driver.pointer(PointerEvent::Type::Press, driver.tapPoint("btnPrevHeight"));
    EXPECT_EQ(driver.text("txtHeight"), "200cm") << "it acts on the press";
    driver.pointer(PointerEvent::Type::Cancel, {});
    EXPECT_EQ(driver.text("txtFoot"), "Left");

    // The surname goes into txtFName and the given name into txtLName, as "K. Ōe" below confirms.
    // The leading blank must not reach that short name.
    driver.type("txtFName", " Ōe");
    driver.type("txtLName", "Kenji");
    driver.tap("btnProfileNext");
    driver.tap("btnFavTeamPrev");
    EXPECT_EQ(driver.text("txtName"), builtInName(46));
    EXPECT_EQ(driver.text("txtName3"), "(B team)");
    driver.tap("btnCreate02");
    // Goes back a page and changes the favourite club, so the texts and the career below must
    // follow club 48 and not the first choice, 46.
    driver.tap("btnPrevFrame");
    driver.tap("btnFavTeamNext");
    driver.tap("btnCreate02");
    EXPECT_EQ(driver.text("txtManagerName"), "Mr." + isolated(" Ōe "));
    EXPECT_EQ(driver.text("txtMyTeam"), ' ' + builtInName(48) + " B");

    const std::vector<PlayerCode> cards = createAndReadNews(driver);
    const Game& game = driver.game();
    // The first card is the user's, the second that of some player from the favourite club's
    // built-in squad.
    EXPECT_THAT(cards, ElementsAre(userCode, testing::AnyOfArray(testDatabase().builtInClubRows[48].squad)));
    EXPECT_TRUE(game.career.challengeMode);
    // Slot 11 is the first place on the bench, behind the starters in slots 0 to 10.
    EXPECT_EQ(game.atm().squad[11], userCode);
    EXPECT_EQ(game.atm().teamInfo.kit, game.tm[48].teamInfo.kit);
    EXPECT_EQ(shortName(game.user().profile), "K. Ōe");
    EXPECT_EQ(game.user().profile.foot, Foot::Left);
    EXPECT_EQ(game.user().abilities[Ability::GKKeeping], 5);
    // Creating a career does not save it, so a career already in storage would still be there.
    EXPECT_EQ(storage.writes, 0);
}

TEST(Creation, ALeagueCareerWelcomesOnlyTheUser) {
    MemoryStorage storage;
    Driver driver(storage);
    reachTeamName(driver, false);
    driver.type("txtMyTeam", "Gold tap");
    EXPECT_THAT(createAndReadNews(driver), ElementsAre(userCode));
    EXPECT_EQ(driver.game().career.leg.size(), kDivisionSize);
    EXPECT_EQ(driver.game().atm().teamInfo.money, 400);
}

TEST(Creation, AClubIsTakenOverByTypingItsNameToTheLastBlank) {
    for (const bool challengeMode : {true, false}) {
        MemoryStorage storage;
        Driver driver(storage);
        reachTeamName(driver, challengeMode);
        // Typing the name of a built-in club takes that club over: there are no news cards, the
        // squad arrives with 21 players and the club left behind in the table is renamed.
        driver.type("txtMyTeam", builtInName(74));
        EXPECT_THAT(createAndReadNews(driver), ElementsAre());
        EXPECT_EQ(driver.game().career.legDivision, 71);
        EXPECT_EQ(driver.game().tm[74].teamInfo.teamName, "New Team");
        EXPECT_EQ(numSquad(driver.game().atm().squad), 21);
    }
}

TEST(Creation, ASurnameThatWouldBlankThePlayerIsRefusedWithAHint) {
    MemoryStorage storage;
    Driver driver(storage);
    driver.until("startPage");
    driver.tap("btnLeague");
    // The second round starts with the hint of the first still on the page, so it also checks that
    // typing takes the hint away.
    for (const char* surname : {"", " 0"}) {
        driver.type("txtFName", surname);
        EXPECT_THAT(driver.text("txtHint"), Not(HasSubstr("surname")));
        driver.tap("btnProfileNext");
        EXPECT_EQ(driver.screen(), "createPlayerScreen");
        EXPECT_THAT(driver.text("txtHint"), HasSubstr("surname"));
    }
}

TEST(Resuming, LaunchGoesStraightIntoTheSavedCareer) {
    MemoryStorage storage = storageWithCareer();
    Driver driver(storage);
    driver.until({"startPage", "loadingScreen"});
    ASSERT_EQ(driver.screen(), "loadingScreen");
    returnToHub(driver);
    EXPECT_EQ(driver.game().career.week, 5);
    // Holds because newCareer gives the same ladder on each call in this mode.
    EXPECT_EQ(driver.game().career.leg, newCareer(true).career.leg);
}

TEST(Resuming, AfterAQuitTheSavedCareerIsShownAndOutlivesASecondThought) {
    MemoryStorage storage = storageWithCareer();
    Driver driver(storage);
    returnToHub(driver);
    const PlayerRecord user = driver.game().user();
    // Changed in memory only. The start page must show the name from the record, which proves that
    // it reads storage and not the game just left.
    driver.game().atm().teamInfo.teamName = "Never saved";
    quit(driver);

    EXPECT_EQ(driver.text("txtName"), "Saved United");
    EXPECT_EQ(driver.text("txtWeek"), "Week 6");
    EXPECT_EQ(driver.text("txtAtmLvl.txtTmLv"), "75");
    EXPECT_EQ(driver.control("icnCrestA.icnCrest").frame, 10);
    EXPECT_EQ(driver.text("icnCup1.txtCup"), "2");

    // Begins another career and goes part of the way, changing mode and foot. The loop then steps
    // back to the start page, where one more btnPrevFrame returns to the saved career.
    for (const char* control : {"btnLeague", "btnFoot", "btnProfileNext", "btnCreate02"}) driver.tap(control);
    while (driver.screen() != "startPage") driver.tap("btnPrevFrame");
    driver.tap("btnPrevFrame");
    returnToHub(driver);
    EXPECT_TRUE(driver.game().career.challengeMode);
    EXPECT_FALSE(driver.game().settings.isSoundOn);
    // The foot chosen for the abandoned career must not have rubbed off on the saved player.
    EXPECT_EQ(driver.game().user(), user);
    EXPECT_EQ(driver.game().atm().teamInfo.kit, 9);
}

TEST(Resuming, ANewCareerTakesNothingFromTheSavedOne) {
    MemoryStorage storage = storageWithCareer();
    const std::string saved = storage.records[kSaveRecord];
    Driver driver(storage);
    returnToHub(driver);
    quit(driver);
    createCareer(driver, false);
    EXPECT_EQ(driver.game().career.cupMode, CupMode{});
    // The saved career had its sound switched off, and the new one must start with default
    // settings all the same.
    EXPECT_EQ(driver.game().settings, AppSettings{});
    EXPECT_EQ(storage.records[kSaveRecord], saved);
}

TEST(Resuming, ADamagedCareerIsReportedAndKept) {
    MemoryStorage storage = storageWithCareer();
    // Needs a record of more than 9000 characters, since substr would return a shorter one
    // unchanged and nothing would be damaged.
    const std::string damaged = storage.records[kSaveRecord].substr(0, 9000);
    storage.records[kSaveRecord] = damaged;
    Driver driver(storage);
    driver.until("startPage");
    EXPECT_THAT(driver.text("txtDamaged"), HasSubstr("damaged"));
    EXPECT_FALSE(driver.shows("btnPrevFrame"));
    // The cut text is set aside exactly as it was found, before a new career can be saved in its
    // place.
    EXPECT_THAT(storage.textsSetAside, ElementsAre(damaged));

    createCareer(driver, true);
    EXPECT_EQ(driver.game().career.day, 0);
}

TEST(Resuming, ADamagedCareerThatCannotBeSetAsideIsNeverSavedOver) {
    MemoryStorage storage = storageWithCareer();
    const std::string damaged = storage.records[kSaveRecord].substr(0, 9000);
    storage.records[kSaveRecord] = damaged;
    storage.noRoomForCopy = true;  // a save would fit in its place
    Driver driver(storage, withDeveloperControls());
    driver.until("startPage");
    EXPECT_THAT(driver.text("txtDamaged"), HasSubstr("Storage is full"));

    // The career itself can be created and played. Its save is refused as long as the damaged text
    // has no copy, even though the record could be written.
    createCareer(driver, true);
    playMatch(driver, FixedResult::Win);
    EXPECT_THAT(driver.text("txtNotice"), HasSubstr("could not be saved"));
    EXPECT_EQ(storage.records[kSaveRecord], damaged);

    returnToHub(driver);
    storage.noRoomForCopy = false;
    playMatchDay(driver, FixedResult::Win);
    EXPECT_THAT(storage.textsSetAside, ElementsAre(damaged));
    // Both wins are in the save, the one whose own save was refused included.
    EXPECT_EQ(previewSavedCareer(driver.game().database, storage).week, 2);
}

TEST(Resuming, AChallengeCareerSavedOutOfTheCupSitsOutItsCupWeekAtKickOff) {
    for (const CupStatus status : {CupStatus::Out, CupStatus::RestWeek}) {
        // This storage just supplies the record. The driver works on its own empty one and gets
        // the record as text.
        MemoryStorage saved = storageWithCareer(status);
        MemoryStorage storage;
        Driver driver(storage, forResuming());
        ASSERT_TRUE(resumeAndPlayOn(driver, storage, saved.records[kSaveRecord]));
        // The cup week passes from 5 to 6 without a match, so the day stays at 5.
        EXPECT_EQ(driver.game().career.week, 6) << static_cast<int>(status);
        EXPECT_EQ(driver.game().career.day, 5) << "no match was played";
    }
}

/// A short sample of what tools/fuzz_save does at length.
TEST(Resuming, AMutatedCareerIsEitherRefusedOrPlayable) {
    constexpr int kMutantsEach = 6;
    MemoryStorage storage;
    Driver driver(storage, forResuming());
    // The fixed seed makes each run try the same mutants, so a failure can be repeated.
    Random random(1);
    std::set<bool> verdicts;
    for (const std::string& record : sampleRecords()) {
        ASSERT_TRUE(resumeAndPlayOn(driver, storage, record)) << "the game refused a save of its own";
        for (int i = 0; i < kMutantsEach; ++i) {
            verdicts.insert(resumeAndPlayOn(driver, storage, mutatedRecord(record, random)));
        }
    }
    // A size of 2 means that both verdicts occurred. Were all mutants refused, or all accepted,
    // one half of the promise would have gone untested.
    EXPECT_EQ(verdicts.size(), 2);
}

}  // namespace boots
