#include <map>

#include "display/controls.h"
#include "frame_times.h"
#include "playthrough/creation.h"
#include "playthrough/live_match.h"
#include "widgets/theme.h"

namespace boots {
namespace {

struct NamedCareer {
    const char* script;
    const char* surname;
};

/// A surname in the game's own fonts, and one in each script that other fonts of the system draw.
constexpr NamedCareer kSurnames[] = {
    {"latin", "Okafor"}, {"chinese", "欧阳"}, {"hebrew", "כהן"}, {"arabic", "الحسيني"},
    {"hindi", "शर्मा"},   {"thai", "ศรีสุข"},    {"emoji", "⚽"},    {"urdu", "لاہوری"},
};

void startCareer(Driver& driver, const char* surname) {
    driver.until("startPage");
    driver.tap("btnLeague");
    driver.type("txtFName", surname);
    driver.tap("btnProfileNext");
    driver.tap("btnCreate02");
    driver.tap("btnCreate03");
}

/// The news headline, the hub and the line-up that show the player's name, each from its first frame.
void namedScreens(benchmark::State& state, const char* surname) {
    constexpr int kFramesOnEachScreen = 30;
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        startCareer(driver, surname);
        for (; driver.screen() != "newsScreen"; driver.tick()) driver.app.draw();
        for (int frame = 0; frame < kFramesOnEachScreen; ++frame) times.frame(driver);
        returnToHub(driver);
        for (int frame = 0; frame < kFramesOnEachScreen; ++frame) times.frame(driver);
        times.frame(driver, [&] { driver.tap("btnToFormation"); });
        for (int frame = 0; frame < kFramesOnEachScreen; ++frame) times.frame(driver);
    }
    times.report(state);
}

/// A first half at the close zoom, with the player on the pitch and his label over him.
void namedLiveFrames(benchmark::State& state, const char* surname) {
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage);
        startCareer(driver, surname);
        returnToHub(driver);
        Squad& squad = driver.game().atm().squad;
        std::swap(*std::find(squad.begin(), squad.end(), userCode), squad[9]);
        reachKickOff(driver);
        driver.app.draw();
        driver.tap("btnStarter");
        driver.app.draw();
        while (driver.screen() == "liveMatchScreen") times.frame(driver, [&driver] { playLiveTick(driver); });
    }
    times.report(state);
}

/// The game's text styles. Each has faces of its own, and a weight by which the system's fonts are searched.
constexpr std::pair<const char*, TextStyle> kStyles[] = {
    {"headline", headline(40)}, {"body", body(24)}, {"strong", strong(24)}};

/// Lets the start page draw all that it shows, so that a frame then draws little beyond what is added to it.
void settleOnStartPage(Driver& driver) {
    constexpr int kSettlingTicks = 60;
    driver.until("startPage");
    for (int tick = 0; tick < kSettlingTicks; ++tick) {
        driver.tick();
        driver.app.draw();
    }
}

/// The frame in which the surname first shows, in each style on a game of its own that has not met the
/// script.
void firstSightOfScript(benchmark::State& state, const char* surname) {
    std::map<std::string, std::vector<double>> milliseconds;
    for ([[maybe_unused]] auto _ : state) {
        for (const auto& [name, style] : kStyles) {
            MemoryStorage storage;
            Driver driver(storage);
            settleOnStartPage(driver);
            driver.app.stage().root().add<Label>("", Rect{16, 300, 700, 60}, style, surname);
            FrameTimes times;
            milliseconds[name].push_back(times.frame(driver));
        }
    }
    for (auto& [name, times] : milliseconds) {
        std::sort(times.begin(), times.end());
        state.counters[name + "_median_ms"] = times[times.size() / 2];
        state.counters[name + "_worst_ms"] = times.back();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const NamedCareer& career : kSurnames) {
        benchmark::RegisterBenchmark((std::string("namedScreens/") + career.script).c_str(), namedScreens,
                                     career.surname)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark((std::string("firstSightOfScript/") + career.script).c_str(),
                                     firstSightOfScript, career.surname)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(9);
        benchmark::RegisterBenchmark((std::string("namedLiveFrames/") + career.script).c_str(),
                                     namedLiveFrames, career.surname)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
}  // namespace boots
