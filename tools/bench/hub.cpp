#include "frame_times.h"
#include "playthrough/creation.h"

namespace boots {
namespace {

constexpr int kFramesOnEachScreen = 30;

/// The hub, the league or history screen and the daily bonus, each from its very first frame.
void hubScreens(benchmark::State& state) {
    const bool challengeMode = state.range(0) != 0;
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        reachTeamName(driver, challengeMode);
        driver.tap("btnCreate03");
        for (; driver.screen() != "newsScreen"; driver.tick()) driver.app.draw();

        for (const ScreenId screen : {challengeMode ? ScreenId::historyScreen : ScreenId::leagueScreen,
                                      ScreenId::hubScreen, ScreenId::dailyBonusScreen}) {
            driver.app.moveTo(screen);
            for (int frame = 0; frame < kFramesOnEachScreen; ++frame) times.frame(driver);
        }
    }
    times.report(state);
}
BENCHMARK(hubScreens)->ArgName("challenge")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boots
