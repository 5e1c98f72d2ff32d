/*
 * Taps a match from the hub or the line-up to the first screen after it, with the score set by a
 * control instead of play. The larger steps are made of the smaller ones: playMatchDay() runs
 * startMatch() and finishMatch(), which ends in leaveFullTime(). That last step sits through a
 * shoot-out if one opens.
 */
#include "playthrough/match_day.h"

#include "playthrough/creation.h"

namespace boots {
namespace {

// Indexed by FixedResult, so the order must follow the enum: Win, Draw, Defeat.
constexpr EnumArray<FixedResult, std::string_view, 3> kFixedResultControls{
    {"btnQuitMatch2", "btnQuitMatch3", "btnQuitMatch4"}};

constexpr int kLongestShootout = 10'000;  ///< ticks

void watchShootout(Driver& driver) {
    for (int tick = 0; tick < kLongestShootout && !driver.shows("btnPenFinish"); ++tick) driver.tick();
    driver.tap("btnPenFinish");
}

}  // namespace

void startMatch(Driver& driver) {
    if (!startMatchOrRestWeek(driver)) throw DriverError("Kick off sat out a rest week");
}

bool startMatchOrRestWeek(Driver& driver) {
    driver.tap("btnToMatch2");
    driver.tap("btnToMatch");
    driver.until({"kickOffScreen", "loadingScreen"});
    return driver.screen() == "kickOffScreen";
}

void finishMatch(Driver& driver, FixedResult result) {
    driver.tap(kFixedResultControls[result]);
    leaveFullTime(driver);
}

void leaveFullTime(Driver& driver) {
    driver.tap("btn35a");
    if (driver.screen() == "penaltyScreen") watchShootout(driver);
}

void playMatch(Driver& driver, FixedResult result, std::string_view hubButton) {
    driver.tap(hubButton);
    startMatch(driver);
    finishMatch(driver, result);
}

void playMatchDay(Driver& driver, FixedResult result) {
    driver.tap("btnToFormation");
    // Without a line-up there is no match today, and only the way back to the hub is left.
    if (driver.screen() == "lineUpScreen") {
        startMatch(driver);
        finishMatch(driver, result);
    }
    returnToHub(driver);
}

}  // namespace boots
