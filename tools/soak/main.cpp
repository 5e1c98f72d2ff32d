// soak: long and rough use of the whole game, by taps. The tests run a short sample of each.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "playthrough/long_career.h"
#include "playthrough/monkey.h"
#include "playthrough/pressing.h"

namespace {

void print(const char* what, const boots::CareerSummary& career) {
    fmt::print(
        "{}: {} matches, {} bought, {} sold or released, {} upgrades, {} restarts; level {}, week {}, clubs "
        "from {}\n",
        what, career.matches, career.purchases, career.departures, career.upgrades, career.restarts,
        career.level, career.week, career.legDivision);
}

void print(const char* what, const boots::PressedMatches& pressed) {
    // As a double it keeps the fraction below: 3 goals in 2 matches print as 1.50. The count must
    // not be 0, which run sees to by skipping this part without --first-matches.
    const double matches = pressed.matches;
    fmt::print(
        "{}: {} first matches, {:.2f} goals of the user's club a match, {} of them straight from a "
        "kick-off\n",
        what, pressed.matches, pressed.userGoals / matches, pressed.kickOffGoals);
}

// Each kind of play has its own count, and 0, the default, leaves it out. Those asked for run one
// after another in the order below, whatever the order of the options, and an exception from one
// ends the program before the next begins.
int run(int argc, char** argv) {
    CLI::App cli("Plays Boots & Clipboard for a long time, and stops at the first thing amiss.", "soak");
    int seasons = 0;
    int steps = 0;
    int inputs = 0;
    std::uint64_t firstMatches = 0;
    boots::ShootRhythm presses;
    boots::MonkeyOptions monkey;
    cli.add_option("--seasons", seasons, "Play this many league seasons");
    cli.add_option("--ladder", steps, "Climb this many steps of the challenge ladder");
    cli.add_option("--inputs", inputs, "Give this many random inputs");
    cli.add_flag("--adverts", monkey.adverts, "With every kind of advert, for the random inputs");
    cli.add_flag("--developer-controls", monkey.developerControls,
                 "With those controls, for the random inputs");
    // Lands in the monkey's options but also seeds the league seasons and the ladder. The first
    // matches don't use it, as they count their own seeds from 1.
    cli.add_option("--seed", monkey.seed);
    cli.add_option("--first-matches", firstMatches,
                   "Play the first match of this many new careers of each kind, seeds 1 and on");
    cli.add_option("--shoot-every", presses.every, "In those, press Shoot every so many ticks");
    cli.add_option("--shoot-at-restarts", presses.atRestart,
                   "In those, press Shoot so many times, quickly, whenever play restarts");
    CLI11_PARSE(cli, argc, argv)

    if (seasons > 0) print("league", boots::playLeagueSeasons(seasons, monkey.seed));
    if (steps > 0) print("ladder", boots::climbLadder(steps, monkey.seed));
    if (firstMatches > 0) {
        // The same count and presses go to both kinds of career, so --first-matches 50 asks for 50
        // challenge and 50 league matches, and the two printed lines can be compared.
        print("challenge", boots::pressThroughFirstMatches(true, firstMatches, presses));
        print("league", boots::pressThroughFirstMatches(false, firstMatches, presses));
    }
    // Called even without --inputs, then with a count of 0. Prints a line for each screen in the
    // result, with its arrivals.
    for (const auto& [screen, arrivals] : boots::letMonkeyLoose(inputs, monkey))
        fmt::print("{} {}\n", screen, arrivals);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // An exception from any part ends up here, so a script can tell a failed run by exit code
        // 1. Lines printed by the parts before it still stand.
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak: %s\n", error.what());
        return 1;
    }
}
