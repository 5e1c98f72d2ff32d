#include "playthrough/live_match.h"

#include "frame_times.h"
#include "playthrough/creation.h"

namespace boots {
namespace {

/// A whole first half, banners and aimed kicks included: at the close zoom, or with 1 at the wide one.
void liveFrames(benchmark::State& state) {
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        createCareer(driver, false);
        driver.game().settings.match01Scale = state.range(0) == 0 ? kCloseZoom : kWideZoom;
        Squad& squad = driver.game().atm().squad;
        std::swap(*std::find(squad.begin(), squad.end(), userCode), squad[9]);
        reachKickOff(driver);
        driver.app.draw();
        driver.tap("btnStarter");
        driver.app.draw();  // makes the ground, as the loading screen would have had it been drawn
        while (driver.screen() == "liveMatchScreen") times.frame(driver, [&driver] { playLiveTick(driver); });
    }
    times.report(state);
}
BENCHMARK(liveFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->ArgName("wide")->Arg(0)->Arg(1);

/// The first sight of the teams and the first second of play, behind a loading screen that was drawn.
void kickOffFrames(benchmark::State& state) {
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        createCareer(driver, true);
        for (const char* control : {"btnToFormation", "btnToMatch2", "btnToMatch"}) driver.tap(control);
        for (; driver.screen() != "kickOffScreen"; driver.tick()) driver.app.draw();
        for (int frame = 0; frame < kTicksPerSecond; ++frame) times.frame(driver);
        times.frame(driver, [&driver] { driver.tap("btnStarter"); });
        for (int frame = 0; frame < kTicksPerSecond; ++frame) times.frame(driver);
    }
    times.report(state);
}
BENCHMARK(kickOffFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace boots
