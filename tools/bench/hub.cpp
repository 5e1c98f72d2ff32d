#include "frame_times.h"
#include "playthrough/creation.h"

namespace boots {
namespace {

constexpr int kFramesOnEachScreen = 30;

/// The league with its ladder of divisions, or the history of a challenge; then the hub and the daily bonus.
std::vector<ScreenId> menuScreens(bool challengeMode) {
    if (challengeMode) return {ScreenId::historyScreen, ScreenId::hubScreen, ScreenId::dailyBonusScreen};
    return {ScreenId::leagueScreen, ScreenId::divisionLadderScreen, ScreenId::hubScreen,
            ScreenId::dailyBonusScreen};
}

/// The screens of menuScreens(), each from its very first frame.
void hubScreens(benchmark::State& state) {
    const bool challengeMode = state.range(0) != 0;
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        reachTeamName(driver, challengeMode);
        driver.tap("btnCreate03");
        for (; driver.screen() != "newsScreen"; driver.tick()) driver.app.draw();

        for (const ScreenId screen : menuScreens(challengeMode)) {
            driver.app.moveTo(screen);
            for (int frame = 0; frame < kFramesOnEachScreen; ++frame) times.frame(driver);
        }
    }
    times.report(state);
}
BENCHMARK(hubScreens)->ArgName("challenge")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boots
