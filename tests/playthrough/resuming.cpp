/*
 * Makes saved records by playing, and tries whether the game can start on a given one and go on.
 * sampleRecords() plays a season in each mode and keeps copies of the save from chosen days.
 * resumeAndPlayOn() puts a record into the storage, sends the running app back to logoScreen, then
 * visits the menus and plays a day, drawing on the way. Each visit returns to the hub, since the
 * next tap starts there.
 */
#include "playthrough/resuming.h"

#include "playthrough/creation.h"
#include "playthrough/match_day.h"
#include "state/saved_career.h"

namespace boots {
namespace {

constexpr const char* kMenuButtons[] = {"btnToSell", "btnToBuy", "btnTrainning", "btnToLeague", "btnSetting"};

void relaunch(Driver& driver) {
    driver.app.moveTo(ScreenId::logoScreen, 2);
    driver.until({"startPage", "loadingScreen"});
}

void drawAndReturn(Driver& driver) {
    driver.tick(2);
    driver.app.draw();
    returnToHub(driver);
}

void playAndDraw(Driver& driver, FixedResult result) {
    driver.tap("btnToFormation");
    if (driver.screen() == "lineUpScreen") {
        driver.app.draw();
        // False means a rest week, which leaves no match to finish.
        if (startMatchOrRestWeek(driver)) finishMatch(driver, result);
    }
    drawAndReturn(driver);
}

}  // namespace

std::vector<std::string> sampleRecords() {
    std::vector<std::string> records;
    for (const bool challengeMode : {true, false}) {
        MemoryStorage storage;
        Driver driver(storage, withDeveloperControls());
        createCareer(driver, challengeMode);
        for (int day = 1; day <= seasonLength; ++day) {
            // Defeats fall on days 4, 10, 16 and so on, so the record kept on day 10 follows a
            // defeat and that of day 2 a win.
            playMatchDay(driver, day % 6 == 4 ? FixedResult::Defeat : FixedResult::Win);
            if (day == 2 || day == 10 || day == seasonLength) records.push_back(storage.records[kSaveRecord]);
        }
    }
    return records;
}

DriverOptions forResuming() {
    DriverOptions options = withDeveloperControls();
    options.pixelsPerUnit = 0.125;
    return options;
}

bool resumeAndPlayOn(Driver& driver, MemoryStorage& storage, const std::string& record) {
    storage = {};
    storage.records[kSaveRecord] = record;
    Random chance(std::hash<std::string>()(record));
    driver.game().random = chance;  // so that what a record does can be repeated on its own
    relaunch(driver);
    // The start page instead of the loading pass means that the record was not accepted.
    if (driver.screen() == "startPage") return false;

    drawAndReturn(driver);
    driver.app.draw();
    for (const char* button : kMenuButtons) {
        driver.tap(button);
        drawAndReturn(driver);
    }
    playAndDraw(driver, static_cast<FixedResult>(chance.below(3)));
    return true;
}

}  // namespace boots
