/*
 * Keeps the looks of the 24 stadiums in a table built at compile time and hands them out by
 * number. Small helpers make the belts and designs that recur, while grounds with a character of
 * their own are written out in full. Callers get a reference into the table, which lives as long
 * as the program.
 */
#include "matchday/stadium_designs.h"

#include "data/leagues.h"

namespace boots {
namespace {

constexpr double kOneStandASide = 600;
// Stands and landmark belts share this spacing, so the two repeat in step. With stands 200 wide it
// leaves gaps of 90; a change here moves both.
constexpr double kRoomForLandmarks = 290;
// Leaves 2 units between stands, so that they close up into a ring.
constexpr double kClosedBowl = 202;

constexpr Belt landmark(std::string_view piece) {
    return {piece, 44, kRoomForLandmarks};
}

// The negative distance puts the pieces 27 units inside the boards, in the strips behind the goal
// lines.
constexpr Belt byTheGoals(std::string_view piece, double spacing = 190, double scatter = 0) {
    return {piece, -27, spacing, scatter};
}

// The empty braces leave the spacing of the stands at 0, which means no stands. The fourth belt
// keeps an empty piece and so goes unused.
constexpr StadiumDesign trainingGround(std::string_view shade) {
    return {
        "training", shade, {}, {{landmark("floodlight"), {"dummies", 52, 145}, byTheGoals("cones", 170)}}};
}

/// The home of a strong club, built round the emblem of its crest.
constexpr StadiumDesign clubGround(std::string_view land, std::string_view shade, Color seats,
                                   std::string_view emblem, Belt trim) {
    // Nearly full at 0.97; a design that leaves this share out gets 1, a full house.
    return {land, shade, {kRoomForLandmarks, seats, 0.97}, {{landmark(emblem), trim}}};
}

// In the order of `arrStadium`.
// clang-format off
constexpr std::array<StadiumDesign, arrStadium.size()> kDesigns{{
    {"meadow", "clouds", {},
     {{{"bush", 62, 150, 18}, {"sheep", 38, 190, 20}, byTheGoals("kitbag", 190, 5)}}},
    {"village", "roofs", {},
     {{{"cottage", 58, 130, 3}, byTheGoals("onlookers", 230, 4)}}},
    {"carpark", "lamp-posts", {},
     {{{"car", 46, 40, 2, true}, byTheGoals("onlookers", 230, 4)}}},
    {"forest", "leaves", {},
     {{{"pine", 78, 44, 8}, {"oak", 40, 66, 8}, byTheGoals("toadstools", 180, 8), byTheGoals("onlookers", 300)}}},
    trainingGround("fence"),
    trainingGround("floodlights"),
    {"track", "sunshine", {},
     {{{"hurdle", 34, 130}, {"onlookers", 76, 44, 3}, byTheGoals("hurdle", 220)}}},
    {"arena", "arches", {kOneStandASide, {0xA07C48}, 0.6},
     {{{"column", 36, 250}, {"shield", 44, 380}, byTheGoals("brazier")}}},
    {"local", "tin-roof", {kRoomForLandmarks, {0x2E7D6B}, 0.55},
     {{landmark("floodlight"), byTheGoals("kitbag")}}},
    {"international", "bowl", {kClosedBowl, {0x1C2760}, 0.9},
     {{{"flag", 30, 70, 2}, byTheGoals("photographers", 300)}}},
    clubGround("cliffs", "beam", {0x3A4A78}, "lighthouse", byTheGoals("gull", 190, 8)),
    clubGround("terrace", "crown", {0x16389A}, "pavilion", byTheGoals("topiary", 180)),
    clubGround("earth", "autumn", {0x4E1C12}, "maple", byTheGoals("fox", 190, 4)),
    clubGround("quay", "sails", {0x5B3A1E}, "boat", byTheGoals("lifebuoy", 180)),
    clubGround("comb", "hexagons", {0x5A4410}, "hive", byTheGoals("bee", 190, 8)),
    clubGround("snow", "frost", {0x07503F}, "snowy-pine", byTheGoals("snowman", 190, 5)),
    clubGround("city", "skyline", {0x5C1E52}, "tower-block", byTheGoals("blossom")),
    clubGround("night", "moonlight", {0x4A4E66}, "owl", byTheGoals("lantern")),
    clubGround("bay", "ribs", {0x1C64B8}, "whale", byTheGoals("parasol", 190, 3)),
    clubGround("space", "orbits", {0x2E1670}, "planet", byTheGoals("rocket")),
    clubGround("castle", "battlements", {0x4A4654}, "turret", byTheGoals("shield")),
    clubGround("lava", "embers", {0x2C2228}, "chimney", byTheGoals("brazier")),
    {"meridian", "lattice", {kClosedBowl, {0x0C4A5A}},
     {{{"club-flag", 40, 110, 8}, byTheGoals("globe"), byTheGoals("camera", 330)}}},
    {"final", "spotlights", {kClosedBowl, {0x3A1450}},
     {{{"firework", 50, 150, 14}, {"club-flag", 30, 84, 8}, byTheGoals("trophy"), byTheGoals("photographers", 380)}}},
}};
// clang-format on

}  // namespace

// Stadiums count from 1 and the table from 0, so 24 reads entry 23. Numbers outside 1 .. 24 make
// `at` throw std::out_of_range: 0 turns into a huge index, and 25 gives 24, one past the end. A
// row missing from the table would not stop the build, but leave the last design blank.
const StadiumDesign& stadiumDesign(int fieldShadow) {
    return kDesigns.at(fieldShadow - 1);
}

}  // namespace boots
