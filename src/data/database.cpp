/*
 * Turns the two JSON lists into the tables that a career starts from, or throws AssetError where a
 * row is malformed. loadDatabase sends each list through readRows, which parses it and hands its
 * rows one by one to readClub or readPlayer. Those take their values from a Fields cursor in the
 * written order, so the order of their calls is the file format. checkComplete runs last, because
 * it looks at both filled tables.
 */
#include "data/database.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

// Each file is a list of rows, written by tools/makerows. A player who has no row is a blank row.
//   club:   [number, name, formation, money, strength, kit, [20 player codes]]
//   player: [code, surname, given name, age, position, foot, height, base value, spare number, [15
//   abilities]]
namespace boots {
namespace {

using nlohmann::json;

constexpr int kUnbounded = std::numeric_limits<int>::max();

/// Reads a row's fields in their order, and names the one that is wrong.
class Fields {
public:
    explicit Fields(const json& row) : row(row) {}

    int number(std::string_view name, int lowest, int highest) {
        const json& field = next(name);
        // The type is tested first, so 5.0 or "5" fails. The range is tested on the JSON value,
        // before get<int> could cut a larger number down to an int.
        if (!field.is_number_integer() || field < lowest || field > highest) {
            throw AssetError(fmt::format("{} is not a whole number from {} to {}", name, lowest, highest));
        }
        return field.get<int>();
    }

    std::string text(std::string_view name) {
        const json& field = next(name);
        if (!field.is_string()) throw AssetError(fmt::format("{} is not a text", name));
        return field.get<std::string>();
    }

    // An entry that is no array is not noticed here but at the first read from the new cursor,
    // which then reports that field as missing.
    Fields list(std::string_view name) { return Fields(next(name)); }

private:
    // Each call moves on by one, so two reads must not change places. Values left over at the end
    // of a row are ignored.
    const json& next(std::string_view name) {
        if (!row.is_array() || taken == row.size()) throw AssetError(fmt::format("{} is missing", name));
        return row[taken++];
    }

    // Refers into the document that readRows holds, so a cursor must not outlive that call.
    const json& row;
    std::size_t taken = 0;
};

void readClub(Fields row, Database& database) {
    // The number is checked before it picks the record. A second row for the same club overwrites
    // the first.
    TeamRecord& club = database.builtInClubRows[row.number("the club number", 0, kClubRows - 1)];
    TeamInfo& info = club.teamInfo;
    info.teamName = row.text("the name");
    info.formation = static_cast<Formation>(row.number("the formation", 0, kFormationCount - 1));
    info.money = row.number("the money", 0, kUnbounded);
    info.strength = row.number("the strength", 0, kUnbounded);
    info.kit = row.number("the kit", 0, kKitCount - 1);
    Fields squad = row.list("the squad");
    // Slots 20 to 24 keep the 0 of a fresh record, which is emptyCode.
    for (int slot = 0; slot < kClubSlots; ++slot)
        club.squad[slot] = squad.number("a player code", 0, AICode3);
}

void readPlayer(Fields row, Database& database) {
    // Starting at 1 keeps row 0 blank, as emptyCode needs.
    PlayerRecord& player = database.builtInPlayerRows[row.number("the code", 1, kPlayerRows - 1)];
    PlayerProfile& profile = player.profile;
    profile.surname = row.text("the surname");
    profile.givenName = row.text("the given name");
    profile.age = row.number("the age", 0, 99);
    // The text must come with its blanks, as " DC "; one that is no code becomes Position::None
    // without an error.
    profile.position = positionFromCode(row.text("the position"));
    profile.foot = static_cast<Foot>(row.number("the foot", -1, 1));
    profile.height = row.number("the height", 0, 250);
    profile.marketValue = row.number("the base value", 0, 99999);
    profile.spareNumber = row.number("the spare number", 0, 9);
    Fields abilities = row.list("the list of abilities");
    for (const Ability ability : kAbilities)
        player.abilities[ability] = abilities.number(arrAbility[ability], 0, 10);
}

void readRows(const Assets& assets, std::string_view name, Database& database,
              void (*readRow)(Fields, Database&)) {
    // With exceptions off, broken JSON gives a discarded value, which is no array, so the next
    // test catches both cases.
    const json rows = json::parse(assets.read(name), nullptr, false);
    if (!rows.is_array()) throw AssetError(assets.pathOf(name) + " is not a list of rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            readRow(Fields(rows[i]), database);
        } catch (const AssetError& error) {
            throw AssetError(fmt::format("{}, row {}: {}", assets.pathOf(name), i + 1, error.what()));
        }
    }
}

constexpr std::string_view kClubFile = "data/clubs.json";
constexpr std::string_view kPlayerFile = "data/players.json";

/// The game cannot do without any club, the user's own player or a filler.
void checkComplete(const Database& database, const Assets& assets) {
    // Clubs 0 to 81 and 99 must have a name, while 82 to 98 may stay empty.
    for (ClubNumber club = kUserClub; club < kClubRows; ++club) {
        if ((club <= maxTm || club == spareTeam) &&
            database.builtInClubRows[club].teamInfo.teamName.empty()) {
            throw AssetError(fmt::format("{} has no club {}", assets.pathOf(kClubFile), club));
        }
    }
    for (PlayerCode code = userCode; code <= AICode3; ++code) {
        if (isBlankRow(database.builtInPlayerRows[code])) {
            throw AssetError(fmt::format("{} has no player {}", assets.pathOf(kPlayerFile), code));
        }
    }
}

}  // namespace

Database loadDatabase(const Assets& assets) {
    Database database;
    readRows(assets, kClubFile, database, readClub);
    readRows(assets, kPlayerFile, database, readPlayer);
    checkComplete(database, assets);
    return database;
}

}  // namespace boots
