#include "frame_times.h"

namespace boots {
namespace {

/// Every frame from the end of the logo to the loading screen, with each control of the way tapped.
void creationFrames(benchmark::State& state) {
    constexpr int kTicksBetweenTaps = 10;
    constexpr const char* kTaps[] = {"btnLeague",      "btnHeight",      "btnFoot",     "btnProfileNext",
                                     "btnFavTeamNext", "btnFavTeamNext", "btnCreate02", "btnCreate03"};
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        for (; driver.screen() == "logoScreen"; driver.tick()) driver.app.draw();
        for (const char* control : kTaps) {
            for (int tick = 0; tick < kTicksBetweenTaps; ++tick) times.frame(driver);
            times.frame(driver, [&] { driver.tap(control); });
        }
        while (driver.screen() == "creationAnimation") times.frame(driver);
    }
    times.report(state);
}
BENCHMARK(creationFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boots
