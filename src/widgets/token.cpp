/*
 * Paints a player in layers, from the ground up: ring or shadow, body, shirt, head, then a
 * keeper's gloves. Later layers cover earlier ones, so the order matters.
 */
#include "widgets/token.h"

namespace boots {
namespace {

// In the order of TokenPose, which indexes it.
constexpr EnumArray<TokenPose, const char*, 4> kBodies{
    {"match/token-stand", "match/token-left-stride", "match/token-right-stride", "match/token-cheer"}};
constexpr PerSide<Color> kShorts{{kWhite, {0x20263C}}};

constexpr double kChestHeight = 14;
constexpr double kChestToCrown = 20.4;
constexpr double kShirtSize = 0.4;
constexpr double kHeadSize = 0.225;

}  // namespace

Art shadowArt() {
    return Art("match/shadow");
}

void paintToken(const Painter& painter, Point feet, const Token& token, double size) {
    if (token.side == Side::A) {
        painter.picture(Art("match/token-ring"), feet, size);
    } else {
        painter.faded(0.42).picture(shadowArt(), feet, size);
    }

    // The parts share this origin, so lift raises them together while the ring or shadow stays at
    // the feet. At size 1 and lift 6 it is 20 above them.
    const Painter atChest = painter.translated(feet - Point{0, (kChestHeight + token.lift) * size}).snapped();
    const Pose pose{.mirrored = token.side == Side::B, .degrees = token.lean};
    const Art body = Art(kBodies[token.pose]).with("shorts", kShorts[token.side]);
    atChest.picture(withLooksOf(inKit(body, token.kit), token.code), Point{}, size, pose);
    atChest.picture(shirtArt(token.kit), Point{}, kShirtSize * size, pose);
    // The head is a separate picture, so its offset from the chest must follow the lean too.
    const Point upright{wave(token.lean, 360), -wave(token.lean + 90, 360)};
    atChest.picture(headArt(token.code, Mood::Tiny), upright * (kChestToCrown * size), kHeadSize * size,
                    pose);
    if (token.isKeeper) atChest.picture(Art("match/token-gloves"), Point{}, size, pose);
}

}  // namespace boots
