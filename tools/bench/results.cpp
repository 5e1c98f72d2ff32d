#include "frame_times.h"
#include "playthrough/creation.h"
#include "playthrough/match_day.h"

namespace boots {
namespace {

constexpr int kWatchedTicks = 90;

/// The pages that follow a won cup final and a title, which have the most going on.
void resultPagesOfADouble(benchmark::State& state) {
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage, withDeveloperControls());
        createCareer(driver, false);
        while (driver.game().career.week < seasonLength - 1) playMatchDay(driver, FixedResult::Win);
        driver.game().career.fixture.back()[1] = 60;  // a club with cards to give

        const auto watch = [&](const char* button) {
            times.frame(driver, [&] { driver.tap(button); });
            for (int tick = 0; tick < kWatchedTicks; ++tick) times.frame(driver);
        };
        driver.app.draw();
        driver.tap("btnToFormation");
        startMatch(driver);
        driver.app.draw();
        driver.tap("btnQuitMatch2");
        driver.app.draw();
        watch("btn35a");
        watch("btn41");
        returnToHub(driver);
        driver.app.draw();
        for (const char* button : {"btnToFormation", "btn42"}) watch(button);
    }
    times.report(state);
}
BENCHMARK(resultPagesOfADouble)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace boots
