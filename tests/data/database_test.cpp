/*
 * Checks the built-in player and club tables as a whole, by counts, ranges and averages instead of
 * single rows. namedRows copies a range of players without the blank ones, and expectSpread,
 * meanOf and tally measure that copy. Further tests check that codes and club names are unique,
 * that a loading pass keeps ratings in range, and that damaged club data is reported with a
 * precise message. Whoever edits the data must expect these figures to move: the exact counts fail
 * on a single changed row, while averages have five percent of room.
 */
#include "data/database.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include "season/loading_pass.h"
#include "support/fixtures.h"

namespace boots {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Pair;
using testing::ThrowsMessage;
using Measure = std::function<int(const PlayerRecord&)>;

// Both ends are included, hence the + 1 on the last one. The table is indexed by code, so codes 1
// to 20 give 20 rows, of which 17 remain once the blanks are gone. The rows are copies, so erasing
// leaves the table as it was.
std::vector<PlayerRecord> namedRows(const PlayerTable& table, PlayerCode first = 1,
                                    PlayerCode last = marketCodeLimit) {
    std::vector<PlayerRecord> rows(table.begin() + first, table.begin() + last + 1);
    std::erase_if(rows, isBlankRow);
    return rows;
}

struct Spread {
    int lowest;
    int highest;
    double mean;
};

// Needs at least one row, since the sum is divided by their number.
double meanOf(const std::vector<PlayerRecord>& rows, const Measure& measure) {
    double sum = 0;
    for (const PlayerRecord& row : rows) sum += measure(row);
    return sum / static_cast<double>(rows.size());
}

// The slack widens only the lowest and highest value; the mean always has five percent, so a mean
// of 29 may be off by 1.45. The rows must not be empty, because the ends of the set are read
// directly.
void expectSpread(const std::vector<PlayerRecord>& rows, Spread spread, const Measure& measure,
                  int slack = 0) {
    std::set<int> values;
    for (const PlayerRecord& row : rows) values.insert(measure(row));
    EXPECT_NEAR(*values.begin(), spread.lowest, slack);
    EXPECT_NEAR(*values.rbegin(), spread.highest, slack);
    EXPECT_NEAR(meanOf(rows, measure), spread.mean, spread.mean * 0.05);
}

template <class Key>
auto tally(Key key) {
    // The map's key type comes from what the function returns for a player record, so one helper
    // counts positions, feet, names or truth values.
    std::map<decltype(key(PlayerRecord{})), int> counts;
    for (const PlayerRecord& row : namedRows(testDatabase().builtInPlayerRows)) ++counts[key(row)];
    return counts;
}

// Groups are ranges of codes, and the ten together hold 859 named players, the same total as in
// the mix of players below.
TEST(Database, GroupsOfClubsRiseInQuality) {
    struct Group {
        PlayerCode first, last;
        std::size_t named;
        Spread abilitySum, baseValue, age;
    };
    const Group groups[] = {
        {1, 20, 17, {18, 38, 29}, {5, 300, 24}, {20, 34, 25}},
        {21, 56, 36, {28, 60, 40}, {30, 200, 69}, {21, 42, 29}},
        {57, 80, 23, {26, 62, 42}, {120, 400, 255}, {19, 48, 28}},
        {81, 100, 20, {53, 78, 67}, {80, 130, 92}, {20, 36, 27}},
        {101, 140, 33, {48, 93, 78}, {0, 600, 315}, {16, 35, 25}},
        {141, 300, 128, {31, 88, 69}, {30, 240, 136}, {16, 45, 26}},
        {301, 860, 393, {68, 99, 84}, {250, 650, 344}, {16, 40, 26}},
        {861, 900, 24, {71, 106, 91}, {500, 850, 604}, {22, 33, 27}},
        {901, 1040, 132, {71, 106, 89}, {300, 800, 423}, {18, 43, 28}},
        {1041, 1100, 53, {69, 121, 92}, {70, 900, 573}, {23, 57, 32}},
    };
    for (const Group& group : groups) {
        // Adds the group's first code to a failure message, which would otherwise not tell the
        // groups apart.
        SCOPED_TRACE(group.first);
        const auto rows = namedRows(testDatabase().builtInPlayerRows, group.first, group.last);
        // Stops the test on a wrong count, so expectSpread never gets an empty list.
        ASSERT_EQ(rows.size(), group.named);
        // The sum starts at minus the keeping skill, which cancels that skill when the loop adds
        // it, so keepers and field players compare on the same abilities.
        expectSpread(rows, group.abilitySum, [](const PlayerRecord& row) {
            return std::accumulate(row.abilities.begin(), row.abilities.end(),
                                   -row.abilities[Ability::GKKeeping]);
        });
        expectSpread(rows, group.baseValue, [](const PlayerRecord& row) { return row.profile.marketValue; });
        // Ages below 16 count as 16 here; the tally of players finds five such rows.
        expectSpread(rows, group.age, [](const PlayerRecord& row) { return std::max(row.profile.age, 16); });
    }
}

TEST(Database, EachLineHasItsOwnStrengths) {
    const std::pair<Line, PerAbility<double>> lines[] = {
        {Line::Goal, {{3.7, 6.5, 6.6, 4.9, 5.1, 6.4, 4.8, 4.5, 4.5, 4.5, 6.1, 6.6, 5.3, 5.3, 4.9}}},
        {Line::Defence, {{4.3, 6.3, 6.4, 5.6, 5.5, 6.1, 5.4, 5.2, 5.2, 5.3, 6.1, 0.4, 5.7, 5.2, 5.1}}},
        {Line::Midfield, {{5.8, 4.8, 6.0, 5.9, 6.0, 6.1, 6.2, 6.0, 6.1, 6.2, 4.5, 0.3, 5.7, 5.0, 5.3}}},
        {Line::Forward, {{7.0, 3.5, 6.4, 6.4, 6.4, 6.3, 5.5, 6.3, 6.2, 6.0, 3.5, 0.2, 5.6, 5.1, 5.7}}},
    };
    for (const auto& line : lines) {
        // A fresh copy for each line, because the rows of the other lines are erased from it.
        auto rows = namedRows(testDatabase().builtInPlayerRows);
        std::erase_if(
            rows, [&](const PlayerRecord& row) { return lineLetter(row.profile.position) != line.first; });
        for (const Ability ability : kAbilities) {
            const double mean =
                meanOf(rows, [ability](const PlayerRecord& row) { return row.abilities[ability]; });
            // The room is relative, so small means are held tightly: 0.2 allows only 0.01 either
            // way.
            EXPECT_NEAR(mean, line.second[ability], line.second[ability] * 0.05)
                << "line " << static_cast<int>(line.first) << ", " << arrAbility[ability];
        }
    }
}

TEST(Database, HasThePlannedMixOfPlayers) {
    using enum Position;
    using Row = const PlayerRecord&;
    // Compared as a whole map, so a position that is not listed fails too. The counts add up to
    // 859.
    EXPECT_EQ(tally([](Row row) { return row.profile.position; }), (std::map<Position, int>{{FC, 203},
                                                                                            {DC, 164},
                                                                                            {MC, 140},
                                                                                            {GK, 80},
                                                                                            {DR, 58},
                                                                                            {MR, 50},
                                                                                            {DL, 49},
                                                                                            {ML, 37},
                                                                                            {MD, 25},
                                                                                            {MF, 18},
                                                                                            {FR, 14},
                                                                                            {MA, 10},
                                                                                            {FL, 7},
                                                                                            {FM, 2},
                                                                                            {DM, 2}}));
    EXPECT_EQ(tally([](Row row) { return row.profile.foot; }),
              (std::map<Foot, int>{{Foot::Right, 755}, {Foot::Left, 74}, {Foot::Both, 30}}));
    // Asks only for the listed pairs: these four heights cover 757 of 859 players, and the rest
    // may have others.
    EXPECT_THAT(tally([](Row row) { return row.profile.height; }),
                IsSupersetOf({Pair(180, 369), Pair(170, 218), Pair(190, 98), Pair(160, 72)}));
    EXPECT_THAT(tally([](Row row) { return row.profile.marketValue; }),
                IsSupersetOf({Pair(350, 210), Pair(300, 109), Pair(400, 87), Pair(250, 65), Pair(500, 60)}));
    // Keepers go under -1 to keep them out of the counts for 0 and 1. The next check counts
    // everyone: 683 zeros against 679 here means that four keepers have a zero as well.
    EXPECT_THAT(
        tally([](Row row) { return row.profile.position == GK ? -1 : row.abilities[Ability::GKKeeping]; }),
        IsSupersetOf({Pair(0, 679), Pair(1, 61)}));
    EXPECT_THAT(tally([](Row row) { return row.abilities[Ability::GKKeeping]; }), Contains(Pair(0, 683)));
    EXPECT_THAT(tally([](Row row) { return row.profile.age < 16; }), Contains(Pair(true, 5)));
    EXPECT_THAT(tally([](Row row) { return row.profile.givenName; }),
                IsSupersetOf({Pair(" ", 178), Pair(" \u3000 ", 12)}));
    // As many different surnames as named players, so no surname occurs twice.
    EXPECT_EQ(tally([](Row row) { return row.profile.surname; }).size(), 859);
}

TEST(Database, EveryCodeStandsInOneClubAndNoTwoClubsShareAName) {
    const ClubTable& clubs = testDatabase().builtInClubRows;
    // A multiset keeps repeats, so a code that stands in two clubs is counted twice below.
    std::multiset<PlayerCode> codes;
    std::set<std::string> names;
    for (ClubNumber club = kUserClub; club <= maxTm; ++club) {
        const std::string& name = clubs[club].teamInfo.teamName;
        codes.insert(clubs[club].squad.begin(), clubs[club].squad.end());
        EXPECT_TRUE(names.insert(name).second) << name;
        // The trailing space is part of the name: clubs from 23 to kLastRealClub have it, apart
        // from 72, and no others may.
        EXPECT_EQ(name.ends_with(' '), club >= 23 && club <= kLastRealClub && club != 72) << name;
        EXPECT_EQ(name.find("Classic") != std::string::npos, club >= 71 && club <= 77) << name;
    }
    // Only codes below userCode must occur exactly once; repeats of other codes are not looked at.
    for (PlayerCode code = 1; code < userCode; ++code) EXPECT_EQ(codes.count(code), 1) << code;
    EXPECT_EQ(clubs[spareTeam], clubs[kUserClub]);
}

TEST(Database, ALoadingPassRatesThePlayersInRangeAndMovesFew) {
    Game game = launchedGame();
    runLoadingPass(game);
    // The slack of 1 lets the lowest rating lie from 34 to 36 and the highest from 98 to 100.
    expectSpread(
        namedRows(game.ply), {35, 99, 74}, [](const PlayerRecord& row) { return row.profile.overall; }, 1);

    // Counts players whose position after the pass differs from the built-in row. Some may change,
    // but fewer than 30.
    int moved = 0;
    for (PlayerCode code = 1; code <= marketCodeLimit; ++code) {
        if (game.ply[code].profile.position != testDatabase().builtInPlayerRows[code].profile.position)
            ++moved;
    }
    EXPECT_LT(moved, 30);
}

TEST(Database, SaysWhatIsWrongWithAFile) {
    // Each text breaks one rule further into the row: unreadable JSON, no club number, a number
    // for a name, kit 12 where 11 is the highest, a player code of 5000. The last is valid JSON
    // but has no club 0.
    const std::pair<std::string, std::string> cases[] = {
        {R"([[1,"Cut sho)", "clubs.json is not a list of rows"},
        {R"([7])", "clubs.json, row 1: the club number is missing"},
        {R"([[1,2]])", "row 1: the name is not a text"},
        {R"([[1,"A",0,0,199,12]])", "the kit is not a whole number from 0 to 11"},
        {R"([[1,"A",0,0,199,0,[1,2,5000]]])", "a player code is not a whole number"},
        {R"([])", "clubs.json has no club 0"},
    };
    const std::filesystem::path folder = testing::TempDir() + "boots_damaged_rows";
    std::filesystem::create_directories(folder / "data");
    // The players are an intact copy, so the error can only come from the clubs. The unnamed
    // stream closes at the end of the statement, which puts the content on disk before it is read.
    std::ofstream(folder / "data/players.json") << testAssets().read("data/players.json");
    for (const auto& [content, message] : cases) {
        // Opening the file again empties it, so nothing of the previous case is left.
        std::ofstream(folder / "data/clubs.json") << content;
        EXPECT_THAT([&] { loadDatabase(Assets(folder)); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace boots
