#include "playthrough/live_match.h"

#include <map>
#include <utility>

#include "playthrough/match_day.h"

namespace boots {
namespace {

constexpr int kMostTicks = 30'000;
constexpr int kMostPressedTicks = 200'000;  ///< goal banners after goal banners, on the game as it once was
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

namespace {

/// `liveTick(arrived)` lets one tick of the live screen pass; `arrived` on the first since another page.
template <class LiveTick>
void playPagesToFullTime(Driver& driver, int mostTicks, LiveTick liveTick) {
    bool arrived = true;
    for (int tick = 0; driver.screen() != "fullTimeScreen"; ++tick) {
        if (tick == mostTicks) throw DriverError("the match does not end");
        if (driver.screen() == "liveMatchScreen") {
            liveTick(std::exchange(arrived, false));
        } else {
            driver.tap(kWaysOn.at(driver.screen()));
            arrived = true;
        }
    }
}

}  // namespace

void playToFullTime(Driver& driver) {
    playPagesToFullTime(driver, kMostTicks, [&driver](bool /*arrived*/) { playLiveTick(driver); });
}

// Nothing here pauses the match, so every arrival at the live screen is a kick-off.
void playToFullTime(Driver& driver, ShootPresser& presser) {
    const MatchState& match = driver.app.matchScene().state();
    playPagesToFullTime(driver, kMostPressedTicks, [&](bool arrived) {
        if (arrived) presser.kickOff();
        const bool ran = match.isTimetick;
        if (presser.pressesNow()) {
            driver.tapAt(driver.control("btnShoot").box.centre());
        } else {
            playLiveTick(driver);
        }
        presser.watch(match, ran);
    });
}

}  // namespace boots
