/*
 * Lays out a match ground as a list of pictures in painting order, so whatever is added later
 * covers what came before. groundPlan() finds the design for the look and drives one Planner,
 * whose methods append to the shared `pieces`. stationsRound() supplies the places for both stands
 * and belts. The Planner's generator is seeded with the stadium number alone, so the order and the
 * number of draws are part of the result: one more add() changes the paint, the fans and the
 * scatter of what follows.
 */
#include "matchday/ground_plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "matchday/stadium_designs.h"

namespace boots {
namespace {

constexpr Point kCornerFlag{450, 300};
constexpr Point kBoardsCorner{517, 336};
constexpr double kBoardsLength = 320;
constexpr double kStandsOut = 55;  ///< from the boards to the middle of a stand
constexpr Point kEndSeating{78, 196};
constexpr Point kSideSeating{195, 84};
constexpr int kFanGroupCount = 5;
constexpr std::array<Color, 6> kPaints{
    {{0x2468F2}, {0xE62B34}, {0xFFC94A}, {0x2FB574}, {0xE8ECF6}, {0x8A5CE0}}};

/// A place beside the pitch, and how a picture drawn for the right-hand end turns to face it from there.
struct Station {
    Point at;
    // Clockwise: 0 at the right-hand end, 1 below the pitch, 2 at the left, 3 above.
    int quarterTurns;
};

/// Places `out` beyond the boards, `spacing` apart, from `first` off the middle of each edge outwards.
std::vector<Station> stationsRound(double out, double first, double spacing) {
    const Point corner = kBoardsCorner + Point{out, out};
    // A negative `out` lies inside the boards. Such places keep between the corner flags at the
    // two ends, and a side reach of 0 leaves the long sides empty.
    const double endReach = out < 0 ? kCornerFlag.y : corner.y + out / 2;
    const double sideReach = out < 0 ? 0 : kBoardsCorner.x;
    std::vector<Station> stations;
    // Needs a spacing above zero, or the loop would not end. With `out` 55, `first` 0 and spacing
    // 100, the corner is {572, 391} and the distances run from 0 to 500. The ends reach to 418.5
    // and so take 0 to 400 either way, 9 places each; the sides reach to 517 and take 11 each.
    for (int step = 0; first + step * spacing < corner.x; ++step) {
        const double distance = first + step * spacing;
        for (const double along : {distance, -distance}) {
            if (distance < endReach)
                stations.insert(stations.end(), {{{corner.x, along}, 0}, {{-corner.x, along}, 2}});
            if (distance < sideReach)
                stations.insert(stations.end(), {{{along, corner.y}, 1}, {{along, -corner.y}, 3}});
            // The middle of an edge has no mirror image, and a second round would place the same
            // pieces twice.
            if (distance == 0) break;
        }
    }
    return stations;
}

class Planner {
public:
    Planner(int seed, Side home) : random(seed), home(home) {}

    // Draws a paint for each piece, whatever its art, so each call moves the generator on by that
    // draw.
    void add(std::string art, Point at = {}, bool mirrored = false) {
        const Color paint = kPaints[random.below(kPaints.size())];
        pieces.push_back({std::move(art), at, mirrored, 0, supportersAt(at), paint});
    }

    // Ten boards: three along each long side, at x -320, 0 and 320, and two at each end, at y -160
    // and 160, which are turned upright.
    void addBoards(int set) {
        const std::string art = fmt::format("pitch/boards-{}", set);
        for (const double edge : {-1, 1}) {
            for (const double along : {-1, 0, 1}) add(art, {along * kBoardsLength, edge * kBoardsCorner.y});
            for (const double along : {-0.5, 0.5}) {
                add(art, {edge * kBoardsCorner.x, along * kBoardsLength});
                pieces.back().quarterTurns = 1;
            }
        }
    }

    void addStands(const Stands& stands) {
        // A design without stands has spacing 0, which stationsRound() could not step by.
        if (stands.spacing == 0) return;
        for (const Station& station : stationsRound(kStandsOut, 0, stands.spacing)) {
            // Does not go through add(), because a stand wears the design's seat colour instead of
            // a drawn paint. Its fans are added right after it and so sit on top.
            pieces.push_back({"scenery/stand", station.at, false, station.quarterTurns, home, stands.seats});
            const Point seating = station.quarterTurns % 2 == 0 ? kEndSeating : kSideSeating;
            addFans(Rect::around(station.at, seating.x, seating.y), stands.attendance);
        }
    }

    /// What stands lower on the screen stands in front.
    void addBelts(const std::array<Belt, 4>& belts) {
        // Only the belts are sorted, all of them together. The land, stands and lines before
        // `first` must keep their painting order.
        const auto first = static_cast<std::ptrdiff_t>(pieces.size());
        for (const Belt& belt : belts) {
            if (!belt.piece.empty()) addBelt(belt);
        }
        std::stable_sort(pieces.begin() + first, pieces.end(),
                         [](const GroundPiece& a, const GroundPiece& b) { return a.at.y < b.at.y; });
    }

    void addGoalsAndFlags() {
        for (const double end : {-1, 1}) {
            add("pitch/goal", {end * kCornerFlag.x, 0}, end < 0);
            for (const double y : {-kCornerFlag.y, kCornerFlag.y}) {
                add("pitch/corner-flag", {end * kCornerFlag.x, y}, end < 0);
            }
        }
    }

    std::vector<GroundPiece> pieces;

private:
    /// The visitors have the end that their own side defends, and the hosts all the rest.
    Side supportersAt(Point at) const {
        // A piece exactly on the goal line, such as a goal or a corner flag, already counts as
        // being at an end.
        if (std::abs(at.x) < kCornerFlag.x) return home;
        return at.x < 0 ? Side::A : Side::B;
    }

    void addFans(const Rect& seating, double attendance) {
        // An end stand has 14 rows of 2 groups, a side stand 6 rows of 5.
        for (int row = 0; row < seating.h / kFanGroup.y; ++row) {
            for (int seat = 0; seat < seating.w / kFanGroup.x; ++seat) {
                if (random.fraction() >= attendance) continue;
                // Even and odd rows are shifted against each other, so that the groups do not line
                // up in columns.
                const Point place{(seat + 0.5) * kFanGroup.x + (row % 2 == 0 ? -2 : 3),
                                  (row + 0.3) * kFanGroup.y};
                // Drawn in a statement of its own: C++ leaves the order of a call's arguments
                // open, and the draws must come in a fixed order.
                std::string group = fanGroupArt(random);
                add(std::move(group), seating.origin() + place, random.below(2) == 0);
            }
        }
    }

    void addBelt(const Belt& belt) {
        // Starting at half the spacing leaves the middle of each edge free: spacing 100 gives 50,
        // 150 and so on, either way.
        for (const Station& station : stationsRound(belt.out, belt.spacing / 2, belt.spacing)) {
            const Point stray{random.between(-1, 1), random.between(-1, 1)};
            // Pieces that are not turned stay upright and are mirrored on the left half instead.
            // The station decides that, not the scattered place.
            add(fmt::format("scenery/{}", belt.piece), station.at + stray * belt.scatter,
                !belt.turned && station.at.x < 0);
            if (belt.turned) pieces.back().quarterTurns = station.quarterTurns;
        }
    }

    Random random;
    Side home;
};

}  // namespace

std::string fanGroupArt(Random& random) {
    return fmt::format("scenery/fans-{}", random.below(kFanGroupCount) + 1);
}

std::vector<GroundPiece> groundPlan(const PitchLook& look, Side home, bool isHighQuality) {
    const StadiumDesign& design = stadiumDesign(look.fieldShadow);
    Planner planner(look.fieldShadow, home);
    planner.add(fmt::format("land/{}", design.land));
    planner.add(fmt::format("pitch/ground-{}", look.fieldgrass));
    // Leaving this piece out also leaves out its paint draw, so the random details after it differ
    // between the two qualities.
    if (isHighQuality) planner.add(fmt::format("pitch/mowing-{}", look.fieldpattern));
    planner.addStands(design.stands);
    planner.add(fmt::format("shade/{}", design.shade));
    planner.add("pitch/lines");
    if (isHighQuality) planner.addBoards(look.fieldadboard);
    planner.addBelts(design.belts);
    planner.addGoalsAndFlags();
    // `pieces` is a member and not a local variable, so without the move it would be copied.
    return std::move(planner.pieces);
}

}  // namespace boots
