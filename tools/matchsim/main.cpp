/*
 * Plays a run of matches from the command line and prints one line for each. The sides come either
 * from a file, read once before the first match, or from a fresh draw for each match. All matches
 * share one random generator, so a match depends on the draws of those before it as well as on the
 * seed. Errors go to stderr with exit code 1, which keeps stdout to the reports.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <optional>

#include "elevens.h"
#include "engine/autoplay/autoplay.h"

namespace boots {
namespace {

struct Options {
    int matches = 1;
    std::uint64_t seed = 1;
    std::string elevens;
    bool mixed = false;
    ShootRhythm presses;
};

void playMatches(const Options& options) {
    Random random(options.seed);
    std::optional<Trial> given;
    // Read even when --matches is 0, so a faulty file is still reported.
    if (!options.mixed) given = readElevens(options.elevens);
    for (int match = 0; match < options.matches; ++match) {
        // Matches 0, 2, 4 have it true and 1, 3, 5 false, so an even number of matches splits
        // equally.
        const bool homeaway = match % 2 == 0;
        if (given) given->homeaway = homeaway;
        const MatchReport report = given ? Autoplay(*given, random, options.presses).playToEnd()
                                         : playMixedMatch(random, homeaway, options.presses);
        fmt::print("{}\n", reportLine(report));
    }
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("Plays matches without a display and prints a line of JSON for each.");
    app.add_option("--matches", options.matches, "How many")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--seed", options.seed, "The same seed plays the same matches")->capture_default_str();
    app.add_option("--shoot-every", options.presses.every, "Press Shoot every so many frames")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--shoot-at-restarts", options.presses.atRestart,
                   "Press Shoot so many times, quickly, whenever play restarts")
        ->check(CLI::NonNegativeNumber);
    CLI::Option_group* sides = app.add_option_group("sides", "Who plays");
    sides->add_option("--elevens", options.elevens, "A JSON file of the two sides")->type_name("FILE");
    sides->add_flag("--mixed", options.mixed, "Sides, tactics and a tapping user drawn at random");
    // Exactly one of --elevens and --mixed must be given, so playMatches has a path whenever it
    // reads a file.
    sides->require_option(1);
    // Returns from run on a bad option or --help, before a match is played.
    CLI11_PARSE(app, argc, argv);
    playMatches(options);
    return 0;
}

}  // namespace
}  // namespace boots

int main(int argc, char** argv) {
    try {
        return boots::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "matchsim: %s\n", error.what());
        return 1;
    }
}
