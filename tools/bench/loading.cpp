/*
 * Times the loading pass by itself, and then the frames of the news that follows it. The first
 * bench repeats the pass on one career, so each run starts from what the last one left; the second
 * makes a new career each time.
 */
#include "frame_times.h"
#include "playthrough/creation.h"
#include "season/loading_pass.h"

namespace boots {
namespace {

void loadingPass(benchmark::State& state) {
    MemoryStorage storage;
    Driver driver(storage);
    createCareer(driver, false);
    for ([[maybe_unused]] auto _ : state) runLoadingPass(driver.game());
}
BENCHMARK(loadingPass)->Unit(benchmark::kMillisecond);

/// A career's first news card, whose big pictures the loading screen should have got ready.
void newsFrames(benchmark::State& state) {
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        reachTeamName(driver, true);
        driver.tap("btnCreate03");
        driver.until("loadingScreen");
        driver.app.draw();
        // These ticks pass undrawn, so the first timed frame is also the first draw after the
        // loading screen's.
        driver.tick(161);
        for (int frame = 0; frame < 2 * kTicksPerSecond; ++frame) times.frame(driver);
    }
    times.report(state);
}
BENCHMARK(newsFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace boots
