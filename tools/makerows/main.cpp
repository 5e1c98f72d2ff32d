// Invents the game's clubs and players and writes them as clubs.json and players.json. The same seed gives
// the same files. Saved careers refer to players by code, so a new seed changes the players of old careers.

#include <fmt/format.h>
#include <fmt/os.h>

#include <CLI/CLI.hpp>
#include <exception>

#include "steps.h"

namespace boots {
namespace {

// Used when no --seed is given.
constexpr std::uint64_t kShippedSeed = 1;

/// Lays out a club's squad and enrols its named players.
Squad enrol(ClubNumber club, Recruits& recruits) {
    const ClubPlan& plan = kClubPlans[club];
    Squad squad{};
    PlayerCode next = plan.firstCode;
    // N takes the next code and enrols a recruit, - takes a code without enrolling anyone, and 1
    // to 3 put in a filler. Other marks leave the slot at 0. With a first code of 100, N-2N gives
    // 100, 101, AICode1 + 1 and 102.
    for (int slot = 0; slot < static_cast<int>(plan.slots.size()); ++slot) {
        const char mark = plan.slots[slot];
        // Must stand before the line that moves next on, so that recruit and squad get the same
        // code.
        if (mark == 'N') recruits.push_back({.code = next, .club = club, .slot = slot});
        if (mark == 'N' || mark == '-') squad[slot] = next++;
        if (mark >= '1' && mark <= '3') squad[slot] = AICode1 + (mark - '1');
    }
    return squad;
}

// The number is passed apart from the plan so that the spare team can borrow the user's plan. The
// name goes in unescaped and must hold no quote or backslash.
std::string clubRow(ClubNumber club, const ClubPlan& plan, const Squad& squad) {
    return fmt::format(R"([{},"{}",{},{},{},{},[{}]])", club, plan.name, static_cast<int>(plan.formation),
                       plan.money, plan.strength, plan.kit,
                       fmt::join(squad.begin(), squad.begin() + kClubSlots, ","));
}

// The columns have no names in the file and are known only by their order. The surname and given
// name go in unescaped.
std::string playerRow(PlayerCode code, const PlayerRecord& player) {
    const PlayerProfile& profile = player.profile;
    return fmt::format(R"([{},"{}","{}",{},"{}",{},{},{},{},[{}]])", code, profile.surname, profile.givenName,
                       profile.age, positionCode(profile.position), static_cast<int>(profile.foot),
                       profile.height, profile.marketValue, profile.spareNumber,
                       fmt::join(player.abilities, ","));
}

/// The user's own player, the three fillers and the fillers' stand-ins.
void addSpecialRows(std::vector<std::string>& rows) {
    using enum Position;
    // These rows are written out by hand and skip the dealing steps, so they are the same for
    // every seed.
    rows.push_back(playerRow(userCode, {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 1, 1, 1}},
                                        {" Marlow ", " Jory ", 25, DC, Foot::Right, 170, 200, 0}}));
    rows.push_back(playerRow(AICode1, {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1}},
                                       {" Easy ", " Job ", 35, FC, Foot::Right, 170, 10, 6}}));
    rows.push_back(playerRow(AICode2, {{{4, 4, 3, 4, 4, 3, 5, 3, 4, 5, 4, 4, 5, 3, 5}},
                                       {" Hard ", " Hit it ", 37, MC, Foot::Both, 180, 20, 4}}));
    rows.push_back(playerRow(AICode3, {{{5, 6, 7, 4, 4, 5, 5, 5, 4, 6, 5, 6, 7, 7, 4}},
                                       {" Expert ", " AI ", 40, DC, Foot::Both, 190, 40, 2}}));
    // One identical row for each code from fillerCopyCode up to, but not including, kPlayerRows.
    for (PlayerCode code = fillerCopyCode; code < kPlayerRows; ++code) {
        rows.push_back(playerRow(code, {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 1, 1}},
                                        {" Trialist ", " A ", 35, FC, Foot::Right, 170, 99999, 6}}));
    }
}

// The comma goes between rows only, as JSON allows none after the last. A file that cannot be
// opened throws.
void writeRows(const std::string& path, const std::vector<std::string>& rows) {
    fmt::output_file(path).print("[\n{}\n]\n", fmt::join(rows, ",\n"));
}

Recruits writeClubs(const std::string& path) {
    Recruits recruits;
    std::vector<Squad> squads;
    std::vector<std::string> rows;
    // squads is indexed by club number after the loop, which holds as long as the user's club is
    // number 0.
    for (ClubNumber club = kUserClub; club <= maxTm; ++club) {
        squads.push_back(enrol(club, recruits));
        rows.push_back(clubRow(club, kClubPlans[club], squads.back()));
    }
    // Reuses the user's squad instead of calling enrol again, which would enrol the same players
    // twice.
    rows.push_back(clubRow(spareTeam, kClubPlans[kUserClub], squads[kUserClub]));
    writeRows(path, rows);
    return recruits;
}

void writePlayers(const std::string& path, Recruits recruits, Random random) {
    // The recruits arrive club by club. Sorting them by code settles the order in which they draw
    // from random, and also the order of the rows.
    std::sort(recruits.begin(), recruits.end(),
              [](const Recruit& a, const Recruit& b) { return a.code < b.code; });
    // The order matters: dealLevels reads the positions, and dealAbilities needs the ability sums
    // from dealLevels. The steps share one random, so an extra draw in one changes what the later
    // ones deal.
    for (const auto step : {dealRoles, dealLevels, dealAbilities, dealNames}) step(recruits, random);

    std::vector<std::string> rows;
    for (const Recruit& recruit : recruits) rows.push_back(playerRow(recruit.code, recruit.row));
    addSpecialRows(rows);
    writeRows(path, rows);
}

int run(int argc, char** argv) {
    std::string folder;
    std::uint64_t seed = kShippedSeed;
    CLI::App app("Invents the built-in clubs and players.");
    app.add_option("folder", folder, "Where to write: assets/data")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", seed, "Another world")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // The clubs are written first, as the players are made from the recruits they return. The
    // clubs draw nothing from the seed, so clubs.json is the same for every seed. If dealing the
    // players throws, it has already been written.
    writePlayers(folder + "/players.json", writeClubs(folder + "/clubs.json"), Random(seed));
    return 0;
}

}  // namespace
}  // namespace boots

// A seed whose abilities cannot be fitted, or a deck that does not match its players, ends here
// with a message and status 1.
int main(int argc, char** argv) {
    try {
        return boots::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "makerows: %s\n", error.what());
        return 1;
    }
}
