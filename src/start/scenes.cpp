#include "start/scenes.h"

#include <fmt/core.h>

#include "widgets/figures.h"

namespace boots {
namespace {

constexpr Rect kFirstLocker{-40, 92, 142, 400};
constexpr Color kFloor{0x2A3A86};
constexpr double kWallFoot = 470;

void paintScene(const Painter& painter, std::string_view name, int kit,
                void (*painting)(const Painter&, int)) {
    painter.cached(fmt::format("{} {}", name, kit), kStage,
                   [=](const Painter& layer) { painting(layer, kit); });
}

void paintFloor(const Painter& painter, double top) {
    painter.gradient({0, top, kStage.w, kStage.h - top}, kFloor, kNight);
    painter.gradient({0, top, kStage.w, 24}, kInk.faded(0.5), kInk.faded(0));
}

void paintLockers(const Painter& painter, int kit) {
    painter.gradient({0, 0, kStage.w, kFirstLocker.y}, kInk, kNight);
    paintFloor(painter, kFirstLocker.bottom());
    for (Rect locker = kFirstLocker; locker.x < kStage.w; locker.x += locker.w) {
        painter.picture(Art("start/locker"), locker);
        painter.picture(shirtArt(kit), Point{locker.centre().x, locker.y + 166}, 1.8);
    }
    painter.picture(Art("start/boots"), Point{-6, 450});
    painter.picture(Art("start/boots"), Point{556, 450});
    painter.picture(Art("start/bottle"), Point{66, 406}, 0.9);
    painter.picture(Art("start/kit-bag"), Point{536, 334}, 1.1);
    painter.picture(glowArt(), Point{330, 280}, 5);
    painter.picture(glowArt(), Point{330, 548}, 1, {.widthFactor = 5});
}

void paintRope(const Painter& painter, int kit) {
    constexpr int kLength = 32;
    paintStadiumBackdrop(painter, kit);
    painter.gradient(kStage, kInk.faded(0.62), kNight.faded(0.4));
    painter.picture(glowArt(), Point{kStage.w / 2, 290}, 6.4);
    for (int x = 0; x < kStage.w; x += kLength) {
        painter.line({x + 0.0, ropeHeight(x)}, {x + kLength + 0.0, ropeHeight(x + kLength)}, kChalk, 3);
    }
}

void paintCrestWall(const Painter& painter, int kit) {
    constexpr Rect kTile{-36, 96, 104, 68};
    painter.gradient({0, 0, kStage.w, kWallFoot}, kInk, kRaised);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 11; ++column) {
            const Rect tile = kTile.moved({column * (kTile.w + 8), row * (kTile.h + 8)});
            const bool hasCrest = (row + column) % 2 == 0;
            painter.fill(tile, hasCrest ? kRaised : kPanel, kChipRadius);
            painter.faded(0.6).picture(hasCrest ? crestArt(kit) : icon("star", kMist), tile.centre(),
                                       hasCrest ? 0.46 : 0.9);
        }
    }
    paintFloor(painter, kWallFoot);
    painter.picture(glowArt(), Point{350, 260}, 5.4);
}

void paintFloodlitRays(const Painter& painter, int kit) {
    paintPlainBackdrop(painter);
    painter.picture(glowArt(kKitColors[kit].shirt.mixed(kWhite, 0.3)), Point{568, 250}, 7);
    painter.picture(Art("results/rays"), Point{568, 250}, 3.8);
}

}  // namespace

void paintDressingRoom(const Painter& painter, int kit) {
    paintScene(painter, "dressing room", kit, paintLockers);
}

void paintPennantRope(const Painter& painter, int kit) {
    paintScene(painter, "pennant rope", kit, paintRope);
}

double ropeHeight(double x) {
    const double fromMiddle = x / (kStage.w / 2) - 1;
    return 104 + 22 * fromMiddle * fromMiddle;
}

void paintPressWall(const Painter& painter, int kit) {
    paintScene(painter, "press wall", kit, paintCrestWall);
}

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

void paintFounding(const Painter& painter, const TeamInfo& club, int tick) {
    constexpr Point kCrest{568, 250};
    constexpr Rect kName{168, 420, 800, 72};
    paintScene(painter, "founding", club.kit, paintFloodlitRays);
    painter.stretched(kCrest, lerp(1.7, 1, overshoot(progress(tick, 0, 5))))
        .faded(progress(tick, -1, 3))
        .picture(crestArt(club.kit), kCrest, 2.5);
    const double arrived = easeOut(progress(tick, 1, 4));
    painter.faded(arrived)
        .translated({0, 16 * (1 - arrived)})
        .text(club.teamName, kName, headline(64).centred());
}

}  // namespace boots
