#include "playthrough/live_match.h"

#include <map>

#include "playthrough/match_day.h"

namespace boots {
namespace {

constexpr int kMostTicks = 30'000;
constexpr Point kInsideThePost{470, 38};

/// The control that leads on from each page of a match.
const std::map<std::string_view, std::string_view> kWaysOn{{"kickOffScreen", "btnStarter"},
                                                           {"matchTacticsScreen", "btn33a"},
                                                           {"halfTimeScreen", "btn34a"},
                                                           {"extraTimeScreen", "btn35u"}};

bool reachesPitch(Driver& driver, Point at) {
    const Node* hit = driver.app.stage().root().hitTest(at);
    return hit != nullptr && hit->name == "btn32f";
}

}  // namespace

void reachKickOff(Driver& driver) {
    driver.tap("btnToFormation");
    startMatch(driver);
}

void playLiveTick(Driver& driver) {
    const MatchScene& scene = driver.app.matchScene();
    if (!scene.state().ballPlay) return driver.tick();
    const Rect zone = driver.control("userarea").box;
    const Point goal = scene.camera().toStage(kInsideThePost);
    const Point forward{std::clamp(goal.x, zone.x, zone.right()), std::clamp(goal.y, zone.y, zone.bottom())};
    for (const Point aim : {forward, zone.centre()}) {
        if (reachesPitch(driver, aim)) return driver.tapAt(aim);
    }
    driver.tick();
}

void playToFullTime(Driver& driver) {
    for (int tick = 0; driver.screen() != "fullTimeScreen"; ++tick) {
        if (tick == kMostTicks) throw DriverError("the match does not end");
        if (driver.screen() == "liveMatchScreen") {
            playLiveTick(driver);
        } else {
            driver.tap(kWaysOn.at(driver.screen()));
        }
    }
}

}  // namespace boots
