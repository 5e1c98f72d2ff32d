/*
 * Holds the effects and small fittings from which the result pages are dressed. The painting
 * functions work out their picture from a tick count, and scattered things take their place from
 * their index, so the same tick paints the same picture and nothing has to be remembered between
 * frames. Ribbon and ConfettiCannons are nodes that run on their own age, and the last two
 * functions add ready-made groups of nodes to a page.
 */
#include "season/screens/festivities.h"

#include <fmt/core.h>

namespace boots {
namespace {

constexpr int kPopTicks = 8;
constexpr int kRibbonDelay = 4;  ///< ticks before the ribbon pops up, when the page has settled a little
constexpr int kVolleyTicks = 22;
constexpr std::array<Color, 4> kPartyColors{kGold, kCoral, kSky, kGood};

/// Shares of 0 .. 1 that look scattered, for things that need no memory of where they were put.
double scattered(int index, double stride) {
    // Counting from index + 1 keeps the first share off 0. With a stride of 0.7549 the first two
    // are 0.7549 and 0.5098, the whole part being cut away.
    const double steps = (index + 1) * stride;
    return steps - std::floor(steps);
}

Point scatteredIn(const Rect& box, int index) {
    // Two different strides keep x and y from rising together, which would line the points up.
    return box.origin() + Point{box.w * scattered(index, 0.7549), box.h * scattered(index, 0.5698)};
}

}  // namespace

Art resultArt(std::string_view name) {
    return Art("results/" + std::string(name));
}

void paintGroundUnder(const Painter& painter, int kit, Color top, Color bottom) {
    // The key names the kit and both colours with their alpha, so different washes never share a
    // layer. Whatever else comes to affect the picture must go into the key as well.
    const std::string key =
        fmt::format("ground {} under {:x} {} {:x} {}", kit, top.rgb, top.alpha, bottom.rgb, bottom.alpha);
    paintStadiumBackdrop(painter.offstage(), kit);  // kept ready for the next page's wash
    painter.cached(key, kStage, [=](const Painter& layer) {
        paintStadiumBackdrop(layer, kit);
        layer.gradient(kStage, top, bottom);
    });
}

void paintRays(const Painter& painter, Point centre, double radius, int tick) {
    constexpr double kArtRadius = 100;
    constexpr double kDetail = 2;  // soft enough to be stretched from a small picture
    const double opened = easeOut(progress(tick, 0, 14));
    // The turn runs from -90 degrees to 0 over 120 ticks, slowing as it goes, long after the rays
    // have opened at tick 14.
    const double degrees = 90 * (easeOut(progress(tick, 0, 120)) - 1);
    // The picture is drawn at kDetail, so the stretch divides by it again: a radius of 130 needs
    // 130 / 100 / 2 = 0.65.
    painter.stretched(centre, opened * radius / kArtRadius / kDetail)
        .picture(resultArt("rays"), centre, kDetail, {.degrees = degrees});
}

void paintSparkles(const Painter& painter, Point centre, double radius, int tick) {
    constexpr int kCount = 6;
    for (int i = 0; i < kCount; ++i) {
        // The two waves are 1.5 of 6 apart, a quarter turn, which sets the stars on a ring 0.7 as
        // high as it is wide.
        const Point at = centre + Point{wave(i + 0.5, kCount), 0.7 * wave(i + 2.0, kCount)} * radius;
        // Every star has its own phase, and is left out while its wave is at or below 0.
        const double light = wave(tick - 60 * scattered(i, 0.618), 60);
        if (light > 0) painter.stretched(at, light).picture(resultArt("sparkle"), at, 0.7);
    }
}

void paintFireworks(const Painter& painter, const Rect& sky, int tick) {
    constexpr int kRockets = 20;
    for (int i = 0; i < kRockets; ++i) {
        // Rocket i goes off at tick 6 + 9i and burns for 26, so rocket 2 lives from tick 24 to 50
        // and overlaps its neighbours.
        const double life = progress(tick, 6 + i * 9, 26);
        if (life <= 0 || life >= 1) continue;
        const Point at = scatteredIn(sky, i) + Point{0, 14 * life * life};
        painter.stretched(at, easeOut(life))
            .faded(3 * (1 - life))
            .picture(resultArt("firework").with("tint", kPartyColors[i % kPartyColors.size()]), at, 1.4);
    }
}

void paintBalloons(const Painter& painter, const Rect& box, int kit, int tick) {
    constexpr int kCount = 18;
    constexpr double kLength = 100;  // with the string
    for (int i = 0; i < kCount; ++i) {
        // The first few start before tick 0, so some balloons are already on their way up when the
        // page opens: balloon 0 began 30 ticks earlier.
        const double risen = progress(tick, i * 7 - 30, 110 + 50 * scattered(i, 0.382));
        if (risen <= 0 || risen >= 1) continue;
        const Point at{scatteredIn(box, i).x + 10 * wave(tick + i * 13, 50),
                       lerp(box.bottom() + kLength / 2, box.y - kLength, risen)};
        // Even balloons wear the club's shirt colour. Odd ones go through the party colours in
        // turn, as i / 2 gives 0, 1, 2, 3 for 1, 3, 5, 7.
        const Color color = i % 2 == 0 ? kKitColors[kit].shirt : kPartyColors[i / 2 % kPartyColors.size()];
        painter.picture(resultArt("balloon").with("tint", color), at);
    }
}

void paintRain(const Painter& painter, const Rect& box, int drops, int tick) {
    const Painter inBox = painter.clipped(box);
    for (int i = 0; i < drops; ++i) {
        const Point start = scatteredIn(box, i);
        // A drop wraps after the height of the box plus its own length of 16, so it slides in from
        // above and out below without jumping in view. Speeds run from 7 to 10 a tick.
        const double fallen = std::fmod(start.y - box.y + tick * (7 + i % 4), box.h + 16);
        inBox.fill({start.x, box.y + fallen - 16, 2, 16}, kSky.faded(0.3 + 0.15 * (i % 3)));
    }
}

Painter popping(const Painter& painter, Point about, int tick) {
    const double share = progress(tick, 0, kPopTicks);
    // Full strength comes at half time, tick 4 of 8, while the size is still settling.
    return painter.faded(2 * share).stretched(about, lerp(0.3, 1, overshoot(share)));
}

double hop(double tick, double period) {
    // The wave takes two periods, and folding its lower half up makes that two jumps, one for each
    // period.
    return std::abs(wave(tick, 2 * period));
}

void paintOnPlinth(const Painter& painter, const Art& trophy, Point foot, int kit, int tick) {
    constexpr Point kSize{300, 300};
    const double drop = 90 * (1 - overshoot(progress(tick, 2, 12)));
    painter.picture(inKit(resultArt("plinth"), kit), foot - Point{0, 18});
    painter.faded(progress(tick, 2, 4))
        .picture(inKit(trophy, kit), Rect{foot.x - kSize.x / 2, foot.y - kSize.y - drop, kSize.x, kSize.y});
}

Ribbon::Ribbon(std::string name, Point centre, Color color, std::string text)
    : Label(std::move(name), Rect::around(centre, 264, 52), headline(48, kInk).centred(), std::move(text)),
      color(color) {}

void Ribbon::paint(const Painter& painter) const {
    // It shows nothing until it pops up, so its picture is not made on the page's busy first frame.
    if (age <= kRibbonDelay) return;
    const Painter popped = popping(painter, area().centre(), age - kRibbonDelay);
    popped.picture(resultArt("ribbon").with("tint", color), area().centre());
    Label::paint(popped);
}

void ConfettiCannons::tick() {
    Confetti::tick();
    // Volleys go off at ages 8, 30, 52 and so on, until the given number has been fired.
    if (age % kVolleyTicks != kPopTicks || age / kVolleyTicks >= volleys) return;
    // Even volleys burst 120 from the centre, odd ones 250.
    const double spread = 120 + 130 * (age / kVolleyTicks % 2);
    for (const double side : {-1.0, 1.0}) burst(centre + Point{side * spread, 0}, kit, 40);
}

void addClubHeader(Node& page, const TeamRecord& club) {
    page.add<Crest>("icnCrest", {16, 16, 64, 64}, club.teamInfo.kit);
    page.add<Label>("txtAtmName", {90, 14, 480, 40}, headline(40), club.teamInfo.teamName);
    page.add<LevelBadge>("txtAtmLvl", {90, 56, 58, 26}, teamLevel(club));
}

void addPrize(Node& parent, std::string name, const Rect& box, int dollars) {
    parent.add<Panel>("", box, kInk);
    parent.add<Picture>("", {box.x + 14, box.y, 44, box.h}, icon("coin"));
    // A prize of 0 is written in grey rather than green.
    parent
        .add<MoneyLabel>(std::move(name), {box.x + 64, box.y, box.w - 84, box.h},
                         headline(40, dollars > 0 ? kGood : kMist).right(), dollars, "Money +$")
        .countFrom(0);
}

}  // namespace boots
