/*
 * Times a Driver's making on empty storage and its first draw, with their destruction inside the
 * timing.
 */
#include "frame_times.h"

namespace boots {
namespace {

void launchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        driver.app.draw();
    }
}
BENCHMARK(launchToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boots
