/*
 * Plays a career of many days by tapping the controls that the screens show, and counts what was
 * done. Each day goes from the hub through buying, selling and training to a match, and ends at
 * the hub, where the game and its storage are audited. The two entry points differ in the mode
 * they create and in what ends the loop. One Random decides on friendlies and restarts, so a seed
 * stands for one course of events.
 */
#include "playthrough/long_career.h"

#include <fmt/core.h>

#include "playthrough/audit.h"
#include "playthrough/creation.h"
#include "playthrough/live_match.h"
#include "playthrough/match_day.h"

namespace boots {
namespace {

constexpr int kRoomySquad = 20;

/// A sensible player-manager: he picks himself, buys the best that he can afford, and trains.
class Manager {
public:
    Manager(bool challengeMode, std::uint64_t seed) : random(seed) {
        driver.emplace(storage, withDeveloperControls(seed));
        createCareer(*driver, challengeMode);
    }

    const CareerState& career() { return driver->game().career; }

    /// From the hub to the hub.
    void manageOneDay() {
        buy();
        trimSquad();
        train();
        // The button is looked for first, so a random number is drawn only on days when it shows.
        const bool friendly = driver->shows("btnFriendly") && random.below(3) == 0;
        driver->tap(friendly ? "btnFriendly" : "btnToFormation");
        if (driver->screen() == "lineUpScreen") playMatch();
        backToHub();
    }

    CareerSummary summarise() {
        summary.level = teamLevel(driver->game().atm());
        summary.legDivision = career().legDivision;
        summary.week = career().week;
        return summary;
    }

private:
    void backToHub() {
        returnToHub(*driver);
        auditCareer(driver->game(), storage);
    }

    bool tapIfShown(std::string_view control) {
        const bool shown = driver->shows(control);
        if (shown) driver->tap(control);
        return shown;
    }

    void buy() {
        // std::stoi() throws on an empty text, so that is ruled out first. A limit no higher than
        // the weakest starter's rating, say 60 against 60, would bring no improvement.
        if (driver->text("txtMaxBuy").empty() ||
            std::stoi(driver->text("txtMaxBuy")) <= ratingAt(weakestStarter()))
            return;
        for (const char* control : {"btnToBuy", "btn024a2", "btnSort02", "lstSquad.0"}) driver->tap(control);
        if (tapIfShown("btnBuy")) ++summary.purchases;
        backToHub();
    }

    void trimSquad() {
        if (numSquad(driver->game().atm().squad) <= kRoomySquad) return;
        driver->tap("btnToSell");
        const Point list = driver->control("lstSquad").box.centre();
        driver->pointer(PointerEvent::Type::Press, list);
        driver->pointer(PointerEvent::Type::Move, list - Point{0, 200});
        driver->tick(40);
        driver->pointer(PointerEvent::Type::Release, list - Point{0, 200});
        driver->tap(fmt::format("lstSquad.{}", numSquad(driver->game().atm().squad) - 2));
        // The second button is tried only where the first is not shown, so one visit counts one
        // departure at most.
        if (tapIfShown("btnSell") || tapIfShown("btnRemove")) ++summary.departures;
        backToHub();
    }

    void train() {
        if (career().trainingPointsLeft() <= 0) return;
        driver->tap("btnTrainning");
        for (int ability = 0; ability < kAbilityCount; ++ability) {
            if (tapIfShown("btnAbilityUpgrade")) ++summary.upgrades;
            driver->tap("btnAbilityNext");
        }
        backToHub();
    }

    int ratingAt(int slot) { return driver->game().playerAt(driver->game().atm(), slot).profile.overall; }

    /// Among the outfield players, the user aside.
    int weakestStarter() {
        int weakest = 0;
        // Slot 0 is left out, which frees the value 0 to mean that nobody has been found yet. On
        // equal ratings the earlier slot stays.
        for (int slot = 1; slot < kStarters; ++slot) {
            if (driver->game().atm().squad[slot] == userCode) continue;
            if (weakest == 0 || ratingAt(slot) < ratingAt(weakest)) weakest = slot;
        }
        return weakest;
    }

    /// A newcomer, like the user on his first day, sits first on the bench.
    void pickTeam() {
        // The user goes into the eleven whatever his rating; anybody else must be better than the
        // man he would replace.
        const bool isUser = driver->game().atm().squad[kStarters] == userCode;
        if (!isUser && ratingAt(kStarters) <= ratingAt(weakestStarter())) return;
        driver->drag("btnPly11", fmt::format("btnPly{}", weakestStarter()));
        driver->tap("btnSave");
    }

    void playMatch() {
        pickTeam();
        startMatch(*driver);
        if (career().retry > 0) {
            finishMatch(*driver, FixedResult::Win);
        } else {
            playToFullTime(*driver);
            leaveFullTime(*driver);
        }
        ++summary.matches;
        if (random.below(6) == 0) restart();
    }

    void restart() {
        // The career lives in the driver, so the day is read before reset(). The new driver has
        // the storage alone to load from, and a different day there means that the match was not
        // saved.
        const int day = career().day;
        driver.reset();
        driver.emplace(storage, withDeveloperControls(random.below(1e9)));
        driver->until("loadingScreen");
        if (career().day != day) throw DriverError(fmt::format("day {} was not saved", day));
        ++summary.restarts;
    }

    Random random;
    MemoryStorage storage;
    std::optional<Driver> driver;
    CareerSummary summary;
};

}  // namespace

CareerSummary playLeagueSeasons(int seasons, std::uint64_t seed) {
    Manager manager(false, seed);
    while (seasons > 0) {
        // Read before the day is managed, as a season is counted off only after the day that
        // starts with it already over.
        const bool wasOver = manager.career().seasonOver();
        manager.manageOneDay();
        if (wasOver) --seasons;
    }
    return manager.summarise();
}

CareerSummary climbLadder(int steps, std::uint64_t seed) {
    Manager manager(true, seed);
    while (manager.career().week < steps) manager.manageOneDay();
    return manager.summarise();
}

}  // namespace boots
