/*
 * Times the transfer market and the screens around it. market() brings a new career to the hub,
 * fills the market and hands over to one of the `use` functions, which adds its frames to the
 * `times` that are reported. Each capture at the end picks such a function and, for one of them,
 * Hebrew names.
 */
#include "frame_times.h"
#include "playthrough/creation.h"

namespace boots {
namespace {

constexpr int kSettleTicks = 15;

/// Every player of every club is collected, so the market opens on them all.
void collectEveryone(Game& game) {
    game.career.unlockClassic = true;
    for (ClubNumber club = 1; club <= maxTm; ++club) {
        for (const PlayerCode code : game.tm[club].squad)
            game.ply[code].profile.scoutState = ScoutState::Collected;
    }
}

/// Every player that the market can show, renamed in Hebrew, a script that the game's own fonts lack.
void renameInHebrew(Game& game) {
    constexpr const char* kSurnames[] = {" כהן ",   " לוי ", " מזרחי ",  " פרץ ",
                                         " ביטון ", " דהן ", " אזולאי ", " חדד "};
    // The eight surnames repeat by code: code 1 takes the second, code 8 the first.
    for (PlayerCode code = 1; code <= marketCodeLimit; ++code)
        game.ply[code].profile.surname = kSurnames[code % std::size(kSurnames)];
}

void timeTap(FrameTimes& times, Driver& driver, const char* control) {
    // The control is looked up before the clock starts, so the frame holds only the tap, its tick
    // and the drawing. With the settling ticks, a tap adds 16 frames.
    const Point at = driver.tapPoint(control);
    times.frame(driver, [&] { driver.tapAt(at); });
    for (int tick = 0; tick < kSettleTicks; ++tick) times.frame(driver);
}

void openMarket(FrameTimes& times, Driver& driver) {
    timeTap(times, driver, "btnToBuy");
}

void sortEachWay(FrameTimes& times, Driver& driver) {
    for (const char* button : {"btnSort00", "btnSort01", "btnSort03", "btnSort02"})
        timeTap(times, driver, button);
}

/// A long swipe brings a row and a half of new names on every frame.
void swipeDown(FrameTimes& times, Driver& driver) {
    const Rect list = driver.control("lstSquad").box;
    // One pixel above the bottom edge, to press inside the list. The pointer then jumps to the top
    // and is not released here, so the 500 timed frames run with it held.
    driver.pointer(PointerEvent::Type::Press, {list.centre().x, list.bottom() - 1});
    driver.pointer(PointerEvent::Type::Move, {list.centre().x, list.y});
    for (int tick = 0; tick < 500; ++tick) times.frame(driver);
}

void visitTheOtherScreens(FrameTimes& times, Driver& driver) {
    timeTap(times, driver, "lstSquad.0");
    for (const char* button : {"btnToSell", "btnTrainning", "btnSetting"}) {
        // The way back to the hub is not timed; only the tap that leaves it and the frames after
        // it are.
        returnToHub(driver);
        timeTap(times, driver, button);
    }
}

void market(benchmark::State& state, void (*use)(FrameTimes&, Driver&), bool inHebrew = false) {
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage, withDeveloperControls());
        reachTeamName(driver, false);
        driver.tap("btnCreate03");
        driver.until("loadingScreen");
        driver.app.draw();  // it gets the backdrop ready
        returnToHub(driver);
        // Both changes to the players come before the market is opened, so that it opens on them.
        collectEveryone(driver.game());
        if (inHebrew) renameInHebrew(driver.game());
        // Takes the frames of the way there and is never reported, which keeps them out of the
        // median and the worst.
        FrameTimes approach;
        for (int tick = 0; tick < kSettleTicks; ++tick) approach.frame(driver);
        // When opening is itself the thing measured, the market must still be closed here, so that
        // `use` times its first frame.
        if (use != openMarket) openMarket(approach, driver);
        use(times, driver);
    }
    times.report(state);
}
BENCHMARK_CAPTURE(market, opens, openMarket)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(market, opensOnHebrewNames, openMarket, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(market, sorts, sortEachWay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(market, scrolls, swipeDown)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(market, cardAndNeighbours, visitTheOtherScreens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace boots
