#include "frame_times.h"
#include "playthrough/creation.h"
#include "playthrough/live_match.h"

namespace boots {
namespace {

struct NamedCareer {
    const char* script;
    const char* surname;
};

/// A surname in the game's own fonts, and one in each script that other fonts of the system draw.
constexpr NamedCareer kSurnames[] = {
    {"latin", "Okafor"}, {"chinese", "欧阳"}, {"hebrew", "כהן"}, {"arabic", "الحسيني"},
    {"hindi", "शर्मा"},   {"thai", "ศรีสุข"},    {"emoji", "⚽"},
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

[[maybe_unused]] const bool registered = [] {
    for (const NamedCareer& career : kSurnames) {
        benchmark::RegisterBenchmark((std::string("namedScreens/") + career.script).c_str(), namedScreens,
                                     career.surname)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark((std::string("namedLiveFrames/") + career.script).c_str(),
                                     namedLiveFrames, career.surname)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
}  // namespace boots
