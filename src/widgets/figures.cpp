/*
 * Picks the art for crests, shirts, heads and bodies, and puts people together from it. A player's
 * code settles his hair style and colours by arithmetic alone, so he looks the same wherever he is
 * drawn. The head is painted after the shirt or body, so it lies on top. KitFigure keeps its kit
 * as frame - 1, and its tick hands that frame on to a child node.
 */
#include "widgets/figures.h"

#include <fmt/core.h>

namespace boots {
namespace {

constexpr std::array<Color, 5> kSkins{{{0xFFD3B0}, {0xEDB183}, {0xC98552}, {0x96592F}, {0x6B3D22}}};
constexpr std::array<Color, 6> kHairs{
    {{0x3A2417}, {0x1A1620}, {0xE8B23E}, {0xB8501E}, {0x1A1620}, {0x6B4426}}};
constexpr int kHairStyles = 5;
constexpr int kFirstDarkSkin = 3;  ///< from here on only the two dark hair colours go with the skin

constexpr double kAverageBuild = 0.85;
constexpr int kBreathTicks = 60;

/// The user's own player has the first face.
int faceOf(PlayerCode code) {
    return code == userCode ? 0 : code;
}

Art bodyArt(int kit, PlayerCode code) {
    return withLooksOf(Art(fmt::format("kits/{}-{}", code == userCode ? "manager" : "player", kit)), code);
}

}  // namespace

Art crestArt(int kit) {
    return Art(fmt::format("kits/crest-{}", kit));
}

Art shirtArt(int kit) {
    return Art(fmt::format("kits/shirt-{}", kit));
}

Art headArt(PlayerCode code, Mood mood) {
    constexpr EnumArray<Mood, std::string_view, 4> kMoods{{"calm", "glad", "sad", "tiny"}};
    const int face = faceOf(code);
    // The face / 3 term keeps the styles from repeating every five faces. Face 7 gives (14 + 2) %
    // 5 = style 1.
    return withLooksOf(Art(fmt::format("heads/{}-{}", kMoods[mood], (face * 2 + face / 3) % kHairStyles)),
                       code);
}

Art withLooksOf(const Art& art, PlayerCode code) {
    const int face = faceOf(code);
    // Face 7 gives (21 + 1 + 1) % 5 = skin 3, a dark one, so its hair is 7 % 2 = 1. Face 2 gives
    // skin 2 and may use all the hairs.
    const int skin = (face * 3 + 1 + face / 5) % static_cast<int>(kSkins.size());
    return art.with("skin", kSkins[skin])
        .with("hair", kHairs[face % (skin < kFirstDarkSkin ? kHairs.size() : 2)]);
}

void paintBust(const Painter& painter, Point waist, int kit, PlayerCode code, double size) {
    // The clip ends at the waist and cuts the shirt there. The head goes through the unclipped
    // painter.
    painter.clipped(Rect{waist.x - 40 * size, waist.y - 60 * size, 80 * size, 60 * size})
        .picture(shirtArt(kit), waist - Point{0, 5 * size}, 0.92 * size);
    painter.picture(headArt(code), waist - Point{0, 52 * size}, 0.5 * size);
}

void paintFigure(const Painter& painter, Point crown, int kit, PlayerCode code, double size, const Pose& pose,
                 Mood mood) {
    painter.picture(bodyArt(kit, code), crown, size, pose);
    painter.picture(headArt(code, mood), crown, size, pose);
}

KitFigure::KitFigure(std::string name, const Rect& box, double size)
    : Node(std::move(name), box), size(size) {
    // Cancels out in paint, so a figure without a player is drawn at its normal width.
    widthFactor = kAverageBuild;
    setKit(0);
}

void KitFigure::setPlayer(PlayerCode shown, const PlayerRecord& player, int kit) {
    code = shown;
    drop = figureDrop(player.profile.height);
    // A Body of 5 gives 0.85, the average build.
    widthFactor = 0.6 + player.abilities[Ability::Body] / 20.0;
    mirrored = player.profile.foot == Foot::Left;
    // Comes after `code` is set, because it updates the child frames, which depend on it.
    setKit(kit);
}

void KitFigure::setKit(int kit) {
    frame = kit + 1;
    // Brings the child frames up to date at once, without waiting for the next tick.
    KitFigure::tick();
}

void KitFigure::tick() {
    animPlayer.frame = frame;
    animManager.frame = code == userCode ? 2 : 1;
}

void KitFigure::paint(const Painter& painter) const {
    const bool cropped = box.h < kFigureHeight * size;
    // Growing the area by 10 units up and down and then moving it up by 10 leaves the bottom edge
    // in place and 20 units of room above.
    const Painter inFrame =
        cropped ? painter.clipped(area().inset(0, -10 * size).moved({0, -10 * size})) : painter;
    const Point crown{box.w / 2, drop * size};
    const Pose pose{.mirrored = mirrored, .widthFactor = widthFactor / kAverageBuild};
    // Only the head is moved by it, down by at most 1.4 units at size 1.
    const double breath = breathes ? (1 + wave(age, kBreathTicks)) * 0.7 * size : 0;
    inFrame.picture(bodyArt(frame - 1, code), crown, size, pose);
    // A head keeps most of its shape, however slight or broad the body.
    inFrame.picture(headArt(code, mood), crown + Point{0, breath}, size,
                    {.mirrored = mirrored, .widthFactor = lerp(1, pose.widthFactor, 0.4)});
}

}  // namespace boots
