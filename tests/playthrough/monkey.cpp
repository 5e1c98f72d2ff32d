/*
 * Throws random input at the running game and watches that it can go on. A Monkey holds one driver
 * on one storage, and act() draws a habit by weight, performs it, sometimes draws the picture and
 * then notes the screen. Restarts replace the driver but keep the storage, so a saved career can
 * go on across them. Chance comes from one Random seeded by the options, which lets a failing run
 * be repeated.
 */
#include "playthrough/monkey.h"

#include <fmt/core.h>

#include "playthrough/audit.h"

namespace boots {
namespace {

using Type = PointerEvent::Type;

/// More inputs than this on one screen mean that there is no way on.
constexpr int kPatience = 4000;

constexpr std::array kOddTexts{"",         " ",       "0",        " 0 ",
                               "O",        "Ng",      "山田",     "\xFF\xFE",
                               "Gold tap", "a\tb\nc", "{}%s\"\\", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                               "Free",     "\u3000",  "Ωмега 😀",  "Gold tap fire"};

DriverOptions driverOptions(const MonkeyOptions& options, std::uint64_t seed) {
    DriverOptions made{.seed = seed, .pixelsPerUnit = 0.25};
    made.settings.emplace_back("developerControls", options.developerControls ? "true" : "false");
    for (const char* unit : {"startupAdUnit", "interstitialAdUnit", "rewardedAdUnit", "dayHundredAdUnit"}) {
        made.settings.emplace_back(unit, options.adverts ? "placard" : "");
    }
    return made;
}

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options) : options(options), random(options.seed) { restart(); }

    void act() {
        struct Habit {
            int weight;
            void (Monkey::*action)();
        };
        // The weights add up to 4000, the bound of the draw below, and must go on doing so: with a
        // smaller sum the search could run past the last habit. A draw of 2650 loses 2200 and then
        // 400, and the 50 left is under 500, so the monkey fumbles.
        static constexpr std::array<Habit, 9> kHabits{{{2200, &Monkey::tapControl},
                                                       {400, &Monkey::dragControl},
                                                       {500, &Monkey::fumble},
                                                       {100, &Monkey::type},
                                                       {60, &Monkey::changeFocus},
                                                       {40, &Monkey::pressBack},
                                                       {20, &Monkey::moveClock},
                                                       {679, &Monkey::wait},
                                                       {1, &Monkey::restart}}};
        int draw = random.below(4000);
        const auto* habit = kHabits.begin();
        while (draw >= habit->weight) draw -= habit++->weight;
        (this->*habit->action)();
        if (random.below(30) == 0) driver->app.draw();
        noteScreen();
    }

    std::map<std::string, int> arrivals;

private:
    void tapControl() { driver->tapAt(somewhereOnAControl()); }

    void dragControl() {
        driver->pointer(Type::Press, somewhereOnAControl());
        const Point end = somewhereOnAControl();
        driver->pointer(Type::Move, end);
        driver->tick(random.below(4));
        driver->pointer(Type::Release, end);
    }

    /// Any pointer event, in any order, on or off the stage.
    void fumble() {
        const auto type = static_cast<Type>(random.below(4));
        // The negative inset widens the stage by 50 on every side.
        driver->pointer(type, somewhereIn(kStage.inset(-50)));
    }

    void type() {
        TextField* field = driver->app.stage().focusedField();
        if (field == nullptr) return;
        const std::string clubName = driver->game().tm[random.below(maxTm + 1)].teamInfo.teamName;
        field->replaceText(random.below(3) == 0 ? clubName : kOddTexts[random.below(kOddTexts.size())]);
        if (random.below(4) == 0) field->eraseLast();
    }

    void changeFocus() { driver->focus(random.below(2) == 0); }
    void pressBack() { driver->backKey(); }
    void moveClock() { driver->moveClock(random.between(-100'000, 200'000)); }
    // Waits up to 699 ticks in a live match and up to 39 elsewhere, since a match would otherwise
    // use up far more inputs.
    void wait() { driver->tick(random.below(driver->screen() == "liveMatchScreen" ? 700 : 40)); }

    void restart() {
        // The old driver is gone before the next one opens the same storage.
        driver.reset();
        driver.emplace(storage, driverOptions(options, random.below(1e9)));
    }

    Point somewhereIn(const Rect& box) {
        return {random.between(box.x, box.right()), random.between(box.y, box.bottom())};
    }

    Point somewhereOnAControl() {
        std::vector<NamedNode> controls = visibleControls(driver->app.stage().root());
        // Quitting ends the career, so the monkey mostly leaves it alone, or it would never get far.
        const bool mayQuit = random.below(40) == 0;
        std::erase_if(controls, [mayQuit](const NamedNode& control) {
            return !control.node->takesTaps() || (control.name == "btnQuit" && !mayQuit);
        });
        // If nothing on the screen takes taps, the point falls anywhere on the stage.
        return somewhereIn(controls.empty() ? kStage
                                            : controls[random.below(controls.size())].node->stageBox());
    }

    void noteScreen() {
        // An arrival is seen only as a change between two inputs: a screen entered and left within
        // one act() is not counted. The input that brought the monkey here is number 1, so the
        // 4001st on the same screen throws.
        if (driver->screen() != screen) {
            screen = driver->screen();
            inputsHere = 0;
            ++arrivals[screen];
            if (screen == "hubScreen") auditCareer(driver->game(), storage);
        }
        if (++inputsHere > kPatience) throw DriverError(fmt::format("no way on from {}", screen));
    }

    MonkeyOptions options;
    Random random;
    MemoryStorage storage;
    std::optional<Driver> driver;
    std::string screen;
    int inputsHere = 0;
};

}  // namespace

std::map<std::string, int> letMonkeyLoose(int inputs, const MonkeyOptions& options) {
    Monkey monkey(options);
    for (int input = 0; input < inputs; ++input) monkey.act();
    return monkey.arrivals;
}

}  // namespace boots
