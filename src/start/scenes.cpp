/*
 * Paints the settings of the career's opening screens, and the pieces that are laid over them. The
 * four scenes are painted through a cache and take no input but the painter, so a stored picture
 * stays right whatever the user chooses. What depends on a club, a width or a tick has its own
 * function, to be called after the scene it belongs on. Two helpers keep such layers in line: the
 * rope's curve and the walk over the wall's tiles are each written once and used by everything
 * that has to match them.
 */
#include "start/scenes.h"

#include "widgets/figures.h"
#include "widgets/logo.h"

namespace boots {
namespace {

struct TeamMate {
    PlayerCode code;
    Point crown;
    bool mirrored;
};
constexpr std::array<TeamMate, 2> kTeamMates{{{4, {88, 246}, true}, {7, {356, 246}, false}}};

// Nine lockers of 142 reach from -40 to 1238. The third, which is the empty one, spans 244 to 386.
constexpr Rect kFirstLocker{-40, 92, 142, 400};

/// From left to right; the player stands before the empty one.
constexpr std::array<std::optional<int>, 9> kLockerKits{{4, 2, {}, 8, 11, 5, 6, 0, 9}};

constexpr Color kFloor{0x2A3A86};
constexpr double kWallFoot = 470;
constexpr double kFloodlight = 5.6;  ///< one size, so that the scenes share the picture

/// Calls `visit(tile, hasCrest)` for each tile of the press wall.
template <class Visit>
void forEachWallTile(Visit visit) {
    // Tiles repeat every 112 across and every 76 down. The first column begins off the stage at
    // -36, and the fifth row ends at 468, just above the wall's foot at 470.
    constexpr Rect kFirstTile{-36, 96, 104, 68};
    constexpr double kJoint = 8;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 11; ++column) {
            visit(kFirstTile.moved({column * (kFirstTile.w + kJoint), row * (kFirstTile.h + kJoint)}),
                  (row + column) % 2 == 0);
        }
    }
}

void paintFloor(const Painter& painter, double top) {
    painter.gradient({0, top, kStage.w, kStage.h - top}, kFloor, kNight);
    // A shadow 24 deep, where the wall meets the floor.
    painter.gradient({0, top, kStage.w, 24}, kInk.faded(0.5), kInk.faded(0));
}

void paintTitle(const Painter& painter) {
    paintStadiumBackdrop(painter, kPosterKit);
    painter.fill({0, 0, kStage.w, 130}, kInk.faded(0.62));
    // Begins at the strength of the band above it, so the darkening fades out between 130 and 260
    // without a visible edge.
    painter.gradient({0, 130, kStage.w, 130}, kInk.faded(0.62), kInk.faded(0));
    painter.picture(glowArt({0xF4FFB0}), Point{226, 530}, 1.3, {.widthFactor = 3.4});
    for (const TeamMate& mate : kTeamMates) {
        paintFigure(painter, mate.crown, kPosterKit, mate.code, 1.15, {.mirrored = mate.mirrored},
                    Mood::Glad);
    }
    paintLogo(painter, {226, 96}, 0.62);
}

void paintDressingRoom(const Painter& painter) {
    painter.gradient({0, 0, kStage.w, kFirstLocker.y}, kInk, kNight);
    paintFloor(painter, kFirstLocker.bottom());
    Rect locker = kFirstLocker;
    for (const std::optional<int> kit : kLockerKits) {
        painter.picture(Art("start/locker"), locker);
        // Kit 0 is a real shirt, so the empty locker is marked by a missing value and not by 0.
        if (kit) painter.picture(shirtArt(*kit), Point{locker.centre().x, locker.y + 166}, 1.8);
        locker.x += locker.w;
    }
    // The veil dims the lockers and shirts alone. The boots, bottle and bag come after it and keep
    // their full brightness.
    painter.fill({0, 0, kStage.w, kFirstLocker.bottom()}, kNight.faded(0.2));
    painter.picture(Art("start/boots"), Point{-6, 450});
    painter.picture(Art("start/boots"), Point{556, 450});
    painter.picture(Art("start/bottle"), Point{66, 406}, 0.9);
    painter.picture(Art("start/kit-bag"), Point{536, 334}, 1.1);
    painter.picture(glowArt(), Point{330, 280}, kFloodlight);
    painter.picture(glowArt(), Point{330, 548}, 1, {.widthFactor = 5});
}

void paintPennantRope(const Painter& painter) {
    constexpr int kStrand = 32;
    const auto onRope = [](double x) { return Point{x, ropeHeight(x)}; };
    paintStadiumBackdrop(painter, kPosterKit);
    painter.gradient(kStage, kInk.faded(0.62), kNight.faded(0.4));
    painter.picture(glowArt(), Point{kStage.w / 2, 290}, kFloodlight);
    // Short straight strands follow the curve. The last one ends at or beyond the right edge, so
    // the rope has no gap there.
    for (int x = 0; x < kStage.w; x += kStrand) painter.line(onRope(x), onRope(x + kStrand), kChalk, 3);
}

void paintPressWall(const Painter& painter) {
    painter.gradient({0, 0, kStage.w, kWallFoot}, kInk, kRaised);
    forEachWallTile([&painter](const Rect& tile, bool hasCrest) {
        painter.fill(tile, hasCrest ? kRaised : kPanel, kChipRadius);
        if (!hasCrest) painter.faded(0.6).picture(icon("star", kMist), tile.centre(), 0.9);
    });
    paintFloor(painter, kWallFoot);
    painter.picture(glowArt(), Point{350, 260}, kFloodlight);
}

struct ScenePainting {
    std::string_view key;
    void (*paint)(const Painter&);
};

// Indexed by the scene, so the rows must stay in the order of `StartScene`. The keys must differ,
// or two scenes would share one cached picture.
constexpr EnumArray<StartScene, ScenePainting, kStartSceneCount> kScenes{{{
    {"start: title", paintTitle},
    {"start: dressing room", paintDressingRoom},
    {"start: pennant rope", paintPennantRope},
    {"start: press wall", paintPressWall},
}}};

}  // namespace

void paintStartScene(const Painter& painter, StartScene scene) {
    painter.cached(kScenes[scene].key, kStage, kScenes[scene].paint);
}

double ropeHeight(double x) {
    // Runs from -1 at the left edge to 1 at the right. The rope is at 110 in the middle and at 92
    // at both ends, and since y grows downwards it sags by 18.
    const double fromMiddle = x / (kStage.w / 2) - 1;
    return 110 - 18 * fromMiddle * fromMiddle;
}

void paintWallCrests(const Painter& painter, int kit) {
    const Art crest = crestArt(kit);
    // The same walk that painted the wall, so the crests land exactly on the tiles it left without
    // a star.
    forEachWallTile([&](const Rect& tile, bool hasCrest) {
        if (hasCrest) painter.faded(0.6).picture(crest, tile.centre(), 0.46);
    });
}

// Works from back to front: the microphones and bottle, then the cloth, then the table top, which
// hides the cloth's upper edge. The ink shapes are 3 larger on each side than what covers them and
// so remain as outlines.
void paintPressTable(const Painter& painter, double width, int kit) {
    const Rect cloth{12, 14, width - 24, 150};
    painter.picture(Art("start/microphones"), Point{136, -1}, 1.15);
    painter.picture(Art("start/bottle"), Point{width - 110, 1}, 1.1);
    painter.fill(cloth.inset(-3), kInk, Rounding::bottom(11));
    painter.fill(cloth, kKitColors[kit].shirt, Rounding::bottom(8));
    painter.fill({cloth.x, cloth.bottom() - 30, cloth.w, 14}, kKitColors[kit].second);
    painter.gradient(cloth, kInk.faded(0.3), kInk.faded(0), Rounding::bottom(8));
    painter.fill({-3, -3, width + 6, 26}, kInk, 11);
    painter.fill({0, 0, width, 20}, kChalk, 8);
}

// The movements overlap: the wall darkens until tick 3, the crest shrinks from 1.7 to its own size
// by tick 5, the name rises by 16 between ticks 1 and 5, and the rays spread until tick 8. After
// that the picture is at rest, so a caller can hold it by passing a later tick.
void paintFounding(const Painter& painter, const TeamInfo& club, int tick) {
    constexpr Point kStampCentre{568, 250};
    constexpr Rect kName{168, 420, 800, 72};
    paintStartScene(painter, StartScene::PressWall);
    painter.fill(kStage, kNight.faded(lerp(0.6, 0.94, progress(tick, 0, 3))));
    painter.stretched(kStampCentre, lerp(1, 2.4, easeOut(progress(tick, 0, 8))))
        .picture(Art("results/rays"), kStampCentre, 1.6);
    // The overshoot takes the crest briefly past its final size before it settles, which gives the
    // stamp its weight. Its fade counts from tick -1, so the crest can already be seen at tick 0.
    painter.stretched(kStampCentre, lerp(1.7, 1, overshoot(progress(tick, 0, 5))))
        .faded(progress(tick, -1, 3))
        .picture(crestArt(club.kit), kStampCentre, 2.5);
    const double arrived = easeOut(progress(tick, 1, 4));
    painter.faded(arrived)
        .translated({0, 16 * (1 - arrived)})
        .text(club.teamName, kName, headline(64).centred());
}

}  // namespace boots
