#include <fstream>
#include <string>

#include "frame_times.h"
#include "playthrough/creation.h"
#include "playthrough/match_day.h"

namespace boots {
namespace {

constexpr int kMatches = 100;

/// A figure of /proc/self/status, "VmRSS:" for the memory resident now or "VmHWM:" for the most so far, in MB
/// of a million bytes.
double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        double kibibytes = 0;
        if (word == field && status >> kibibytes) return kibibytes * 1024 / 1e6;
    }
    return 0;
}

/// From the hub to the hub, each stop drawn as a player would see it. Whether a match was played.
bool playDrawnMatchDay(Driver& driver) {
    driver.tap("btnToFormation");
    driver.app.draw();
    const bool match = driver.screen() == "lineUpScreen";
    if (match) {
        startMatch(driver);
        driver.app.draw();
        finishMatch(driver, FixedResult::Win);
        driver.app.draw();
    }
    returnToHub(driver);
    driver.app.draw();
    return match;
}

/// A career's memory at the hub, before and after 100 matches settled by fixed results on the kick-off
/// screen, so the live pitch is not in it. The first matches fill the caches and the readings then wander by
/// some MB from one hub to the next, so growth shows best as the most of the first 50 against that of the
/// last 50. Google Benchmark runs every bench in one process, and earlier ones leave freed memory resident
/// and raise the peak: for the figures of a fresh game, run this one alone with
/// --benchmark_filter=residentOver100Matches.
void residentOver100Matches(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const double peakBefore = megabytes("VmHWM:");
        MemoryStorage storage;
        Driver driver(storage, withDeveloperControls());
        createCareer(driver, false);
        driver.app.draw();
        const double start = megabytes("VmRSS:");
        double mostOfHalf[2] = {0, 0};
        for (int matches = 0; matches < kMatches;) {
            if (!playDrawnMatchDay(driver)) continue;
            double& most = mostOfHalf[matches++ < kMatches / 2 ? 0 : 1];
            most = std::max(most, megabytes("VmRSS:"));
        }
        const double after = megabytes("VmRSS:");

        state.counters["start_MB"] = start;
        state.counters["after_MB"] = after;
        state.counters["growth_MB"] = after - start;
        state.counters["most_1_50_MB"] = mostOfHalf[0];
        state.counters["most_51_100_MB"] = mostOfHalf[1];
        state.counters["peak_MB"] = megabytes("VmHWM:");
        state.counters["peak_before_MB"] = peakBefore;  // well below start_MB when the process was fresh
    }
}
BENCHMARK(residentOver100Matches)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace boots
