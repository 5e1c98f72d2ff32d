/*
 * Steers the driver through the screens between launch and the hub, for tests that need a career
 * to start from. Each step taps one known control or lets a tick pass, until the hub shows.
 */
#include "playthrough/creation.h"

#include <fmt/core.h>

namespace boots {
namespace {

constexpr int kMostSteps = 2000;  ///< taps and ticks

struct WayOn {
    std::string_view screen;
    std::string_view control;
};

/// On each screen, the first of its controls that shows is tapped. Other screens play on by themselves.
constexpr WayOn kWaysToHub[] = {
    {"newsScreen", "btnMenu01"},
    {"dailyBonusScreen", "btnConfirm"},
    {"dailyBonusScreen", "btnDailyBonus02"},
    {"squadListScreen", "btnToMenu"},
    {"marketScreen", "btnToMenu"},
    {"lineUpScreen", "btnToMenuBack"},
    {"lineUpScreen", "btnToMenu"},
    {"leagueScreen", "btnToMenu"},
    {"trainingScreen", "btnToMenu2"},
    {"profileScreen", "btnToMenu2"},
    {"historyScreen", "btnToMenu2"},
    {"matchResultScreen", "btn41"},
    {"newCardsScreen", "btn41b"},
    {"seasonEndScreen", "btn42"},
    {"cupSummaryScreen", "btn42b"},
    {"divisionLadderScreen", "btn48"},
};

void stepTowardsHub(Driver& driver) {
    // Order matters where a screen is listed twice: on the daily bonus screen btnConfirm is tried
    // before btnDailyBonus02. A listed screen whose controls are still hidden falls through to the
    // tick.
    for (const WayOn& way : kWaysToHub) {
        if (driver.screen() == way.screen && driver.shows(way.control)) return driver.tap(way.control);
    }
    driver.tick();
}

}  // namespace

void reachTeamName(Driver& driver, bool challengeMode) {
    driver.until("startPage");
    driver.tap(challengeMode ? "btnNextFrame" : "btnLeague");
    driver.tap("btnProfileNext");
    driver.tap("btnCreate02");
}

void createCareer(Driver& driver, bool challengeMode) {
    reachTeamName(driver, challengeMode);
    driver.tap("btnCreate03");
    returnToHub(driver);
}

void returnToHub(Driver& driver) {
    for (int step = 0; driver.screen() != "hubScreen"; ++step) {
        // Without this limit, a screen with no way on would keep the loop ticking for ever.
        if (step == kMostSteps) throw DriverError(fmt::format("no way to the hub from {}", driver.screen()));
        stepTowardsHub(driver);
    }
}

}  // namespace boots
