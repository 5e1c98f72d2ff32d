/*
 * Draws the logo at one tick of its entrance. No state is kept: places and opacities follow from
 * `tick`, so any moment can be painted by itself. The painter is moved and scaled first, which
 * lets the parts use fixed coordinates around the centre. The emblem comes after the words, so the
 * ball passes in front of them.
 */
#include "widgets/logo.h"

namespace boots {
namespace {

/// The clipboard drops in, the boot swings, and the ball flies off it over the name.
void paintEmblem(const Painter& painter, int tick) {
    const double dropped = overshoot(progress(tick, 0, 9));
    painter.faded(progress(tick, 0, 3))
        .picture(Art("logo/clipboard"), Point{-236, lerp(-120, 0, dropped)}, 1.05, {.degrees = -8});

    const double swung = overshoot(progress(tick, 5, 8));
    painter.faded(progress(tick, 5, 2))
        .picture(Art("logo/boot"), Point{lerp(-340, -196, swung), 68}, 1.05,
                 {.degrees = lerp(30, -10, swung)});

    const double flown = progress(tick, 9, 17);
    // A parabola, 0 at both ends and 150 at halfway, where 4 * 0.5 * 0.5 = 1.
    const double height = 150 * 4 * flown * (1 - flown);
    const Point ball{lerp(-110, 246, flown), lerp(60, -44, flown) - height};
    // The ball fades in from tick 6 and is fully there before it takes off at 9.
    const Painter appearing = painter.faded(progress(tick, 6, 2));
    appearing.disc(ball, 38, kChalk);
    appearing.picture(ballArt(), ball, 3.2, {.degrees = 720 * flown});
}

void paintWord(const Painter& painter, std::string_view word, Point start, Color color, double arrived) {
    const Painter rising = painter.faded(arrived).translated({0, 18 * (1 - arrived)});
    // The dark copy, 6 units lower, must come first to lie behind the word as its shadow.
    rising.text(word, start + Point{0, 6}, headline(118, kInk));
    rising.text(word, start, headline(118, color));
}

}  // namespace

void paintLogo(const Painter& painter, Point centre, double size, int tick) {
    const Painter logo = painter.translated(centre).zoomed(size);
    const auto arrived = [tick](int start) { return easeOut(progress(tick, start, 7)); };
    paintWord(logo, "Boots", {-104, -44}, kChalk, arrived(10));
    paintWord(logo, "&", {142, -44}, kGold, arrived(15));
    // The last word is in place at tick 25 and the ball at 26, within kLogoTicks.
    paintWord(logo, "Clipboard", {-104, 54}, kChalk, arrived(18));
    paintEmblem(logo, tick);
}

}  // namespace boots
