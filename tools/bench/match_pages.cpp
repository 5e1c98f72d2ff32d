#include <map>

#include "frame_times.h"
#include "playthrough/creation.h"
#include "playthrough/live_match.h"
#include "playthrough/match_day.h"

namespace boots {
namespace {

constexpr int kTicksOnAPage = 60;  ///< before its way on is tapped

/// The control that leads on from each page of a match.
const std::map<std::string_view, std::string_view> kWaysOn{
    {"kickOffScreen", "btnStarter"}, {"halfTimeScreen", "btn34a"}, {"matchTacticsScreen", "btn33a"},
    {"extraTimeScreen", "btn35u"},   {"fullTimeScreen", "btn35a"}, {"penaltyScreen", "btnPenFinish"}};

/// The visitors score whenever the user's club does, so that the tie goes to extra time and to penalties.
void keepLevel(Driver& driver) {
    auto& teams = driver.app.matchScene().match01().state().teams;
    teams[Side::B].score = teams[Side::A].score;
}

/// A page for a while, then its way on; the shoot-out, until it has been decided.
void watchPage(FrameTimes& times, Driver& driver) {
    const std::string page(driver.screen());
    for (int tick = 0; tick < kTicksOnAPage && driver.screen() == page; ++tick) times.frame(driver);
    while (page == "penaltyScreen" && !driver.shows("btnPenFinish")) times.frame(driver);
    if (driver.screen() == page) times.frame(driver, [&] { driver.tap(kWaysOn.at(page)); });
}

/// A cup tie, live from the kick-off to the result page, for the pages that the other benches pass untimed:
/// the tactics board, the page after ninety minutes, extra time, full time and the shoot-out.
void cupTieFrames(benchmark::State& state) {
    FrameTimes times;
    for ([[maybe_unused]] auto _ : state) {
        MemoryStorage storage;
        Driver driver(storage, withDeveloperControls());
        createCareer(driver, false);
        while (!driver.game().career.cupWeek()) playMatchDay(driver, FixedResult::Win);
        Squad& squad = driver.game().atm().squad;
        std::swap(*std::find(squad.begin(), squad.end(), userCode), squad[9]);
        for (const char* control : {"btnToFormation", "btnToMatch2", "btnToMatch"}) driver.tap(control);
        for (; driver.screen() != "kickOffScreen"; driver.tick()) driver.app.draw();  // it makes the ground
        while (driver.screen() != "matchResultScreen") {
            if (driver.screen() != "liveMatchScreen") {
                watchPage(times, driver);
                continue;
            }
            keepLevel(driver);
            times.frame(driver, [&driver] { playLiveTick(driver); });
        }
    }
    times.report(state);
}
BENCHMARK(cupTieFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace boots
