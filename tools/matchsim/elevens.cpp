/*
 * Turns a JSON file of two sides into a Trial, checking each value as it is read. An Entry pairs a
 * value with its path in the file, and field and item step inwards while lengthening that path. A
 * bad value therefore throws with its exact place, such as "x.json[1].players[3].height must be a
 * whole number from 100 to 250", and no half-filled Trial is returned.
 */
#include "elevens.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace boots {
namespace {

/// A JSON value that knows its place in the file.
struct Entry {
    // Refers into the parsed document, which must outlive the Entry; the Entry it was stepped from
    // may go.
    const nlohmann::json& value;
    std::string place;

    [[noreturn]] void reject(const std::string& problem) const {
        throw std::runtime_error(fmt::format("{} {}", place, problem));
    }

    Entry field(const char* key) const {
        // Has to come before value[key], since a const JSON object may not be indexed by a key it
        // lacks. It also catches values that are not objects.
        if (!value.contains(key)) reject(fmt::format("must be an object with \"{}\"", key));
        return {value[key], fmt::format("{}.{}", place, key)};
    }

    Entry item(int index, std::size_t count) const {
        if (!value.is_array() || value.size() != count) reject(fmt::format("must be a list of {}", count));
        return {value[index], fmt::format("{}[{}]", place, index)};
    }

    int whole(int low, int high) const {
        // NaN differs from itself, so the test below turns away text, null and lists along with
        // fractions. 3.0 passes as 3.
        const double number = value.is_number() ? value.get<double>() : NAN;
        if (number != std::trunc(number) || number < low || number > high) {
            reject(fmt::format("must be a whole number from {} to {}", low, high));
        }
        return static_cast<int>(number);
    }
};

void readPlayer(const Entry& entry, PlayerRecord& player) {
    const Entry abilities = entry.field("abilities");
    for (int i = 0; i < kAbilityCount; ++i) {
        // The list has no names in it: its order must be that of kAbilities.
        player.abilities[kAbilities[i]] = abilities.item(i, kAbilityCount).whole(0, 10);
    }
    player.profile.foot = static_cast<Foot>(entry.field("foot").whole(-1, 1));
    player.profile.height = entry.field("height").whole(100, 250);
    player.profile.overall = entry.field("overall").whole(0, 200);
}

nlohmann::json parseFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{} cannot be opened", path));
    try {
        return nlohmann::json::parse(file);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is not JSON: {}", path, error.what()));
    }
}

}  // namespace

Trial readElevens(const std::string& path) {
    const nlohmann::json sides = parseFile(path);
    Trial trial;
    for (const Side side : kSides) {
        const Entry club = Entry{sides, path}.item(static_cast<int>(side), kSides.size());
        trial.clubs[side].teamInfo.formation =
            static_cast<Formation>(club.field("formation").whole(0, kFormationCount - 1));
        for (int slot = 0; slot < kStarters; ++slot) {
            readPlayer(club.field("players").item(slot, kStarters), trial.player(side, slot));
        }
    }
    // Comes last, when both sides have all their players.
    trial.addUpStrengths();
    return trial;
}

}  // namespace boots
