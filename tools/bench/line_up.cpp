/*
 * Times the line-up screen from the tap that opens it to the end of a drag, on a new career in
 * each iteration. Creation and the draws before the tap stay untimed, and one FrameTimes gathers
 * the frames of all three iterations.
 */
#include "frame_times.h"
#include "playthrough/creation.h"

namespace boots {
namespace {

/// From the hub's Play, through a bench player's drag across the pitch.
void lineUpOpenAndDrag(benchmark::State& state) {
    using Type = PointerEvent::Type;
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        driver.app.draw();  // the logo makes the backdrop
        createCareer(driver, false);
        driver.app.draw();
        times.frame(driver, [&] { driver.tap("btnToFormation"); });
        for (int tick = 0; tick < 30; ++tick) times.frame(driver);

        const Point from = driver.tapPoint("btnPly14");
        const Point to = driver.tapPoint("btnPly8");
        times.frame(driver, [&] { driver.pointer(Type::Press, from); });
        // Dividing by 60.0 keeps the fraction: step 30 is halfway, and step 60 lands on `to`.
        for (int step = 1; step <= 60; ++step) {
            times.frame(driver, [&] { driver.pointer(Type::Move, from + (to - from) * (step / 60.0)); });
        }
        times.frame(driver, [&] { driver.pointer(Type::Release, to); });
    }
    times.report(state);
}
BENCHMARK(lineUpOpenAndDrag)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace boots
