/*
 * Makes slightly altered saved records out of accepted ones. The text must first pass as a
 * SavedRecord; then it is parsed, anyParent() walks down from a random start to some array or
 * object, mutate() works on one entry there, and the result is written out again. The same Random
 * serves each step, so its state decides the outcome.
 */
#include "playthrough/record_mutator.h"

#include <nlohmann/json.hpp>

#include "state/saved_record.h"

namespace boots {
namespace {

using Json = nlohmann::ordered_json;

/// The edges of the tables and of the loader's ranges, and what lies just beyond them.
constexpr double kEdges[] = {0,   1,    -1,   2,    -2,     -4,   6,     7,     8,    10,   11,
                             12,  18,   20,   21,   24,     73,   80,    81,    82,   99,   311,
                             312, 1100, 1101, 1121, 1122,   1124, 1125,  1135,  1136, 2000, 1e5,
                             1e7, -1e7, 1e9,  -1e9, 0x1p31, 9e15, -9e15, 1e308, 0.5};

const Json kOddValues =
    Json::parse(R"(["", " ", "  ", " 0 ", ":", "9", "1:", "a:b", "99999999999:-1", " GK ", " DM ",
    "\u0000", "\n\n", " \u3000 ", "{}{0}%s", "\uD83D\uDE00\u0301\u202E", null, true, false, [], ["3:3"], {}])");

std::size_t indexBelow(std::size_t count, Random& random) {
    return static_cast<std::size_t>(random.below(static_cast<double>(count)));
}

// `parent` must not be empty, or there is no entry to pick.
Json::iterator anyEntry(Json& parent, Random& random) {
    return std::next(parent.begin(), static_cast<std::ptrdiff_t>(indexBelow(parent.size(), random)));
}

/// The clubs and the squad hold most of a record, and the user's own entries matter most.
Json& anyParent(Json& record, Random& random) {
    constexpr const char* kStarts[] = {"", "", "", "/stm", "/stm/0", "/sply", "/sply/11"};
    const Json::json_pointer start(kStarts[indexBelow(std::size(kStarts), random)]);
    Json* parent = record.contains(start) && record[start].is_array() && !record[start].empty()
                       ? &record[start]
                       : &record;
    // Goes one level down 15 times in 16. It stops short of plain values and of empty containers,
    // so that mutate() gets a parent with an entry in it.
    while (random.below(16) != 0) {
        Json& child = *anyEntry(*parent, random);
        if (!child.is_structured() || child.empty()) break;
        parent = &child;
    }
    return *parent;
}

Json changed(const Json& value, Random& random) {
    if (value.is_string() && random.below(4) == 0) return std::string(512, 'W');
    if (!value.is_number() || random.below(16) == 0) return kOddValues[indexBelow(kOddValues.size(), random)];
    if (random.below(2) == 0) return kEdges[indexBelow(std::size(kEdges), random)];
    // Moves the number by -3 to 3, so 10 ends between 7 and 13, and gives it back as floating
    // point.
    return value.get<double>() + random.below(7) - 3;
}

void mutate(Json& parent, Random& random) {
    const Json::iterator entry = anyEntry(parent, random);
    // Cases 0 to 4 have one chance in 16 each, and the other eleven draws change the value in
    // place. Cases 3 and 4 do nothing to an object.
    switch (random.below(16)) {
        case 0: parent.erase(entry); break;
        case 1: std::swap(*entry, *anyEntry(parent, random)); break;
        case 2: *entry = Json(*anyEntry(parent, random)); break;
        case 3:
            // Copied first, since growing the array may move the entry itself.
            if (parent.is_array()) parent.push_back(Json(*entry));
            break;
        case 4: {
            const Json filling = changed(*entry, random);
            if (parent.is_array()) std::fill(entry, parent.end(), filling);
            break;
        }
        default: *entry = changed(*entry, random);
    }
}

}  // namespace

std::string mutatedRecord(std::string_view text, Random& random) {
    try {
        if (SavedRecord(text).isEmpty()) return std::string(text);
    } catch (const DamagedRecord&) {
        return std::string(text);
    }
    Json record = Json::parse(text);
    mutate(anyParent(record, random), random);
    return record.dump();
}

}  // namespace boots
