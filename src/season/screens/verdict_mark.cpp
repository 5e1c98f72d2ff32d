/*
 * Draws the result of a match as one of three animated pictures, chosen by the verdict given at
 * construction. The frame is set to match the verdict, but painting goes by the verdict itself and
 * by the node's age. Only the draw uses the kits, one for each pan of the scales.
 */
#include "season/screens/verdict_mark.h"

#include "season/screens/festivities.h"

namespace boots {

VerdictMark::VerdictMark(std::string name, const Rect& box, Verdict verdict, const PerSide<int>& kits)
    : Node(std::move(name), box), verdict(verdict), kits(kits) {
    frame = frameOf(verdict);
}

void VerdictMark::paint(const Painter& painter) const {
    // Puts the origin at the middle of the box, so the three painters below work in offsets from
    // there.
    const Painter centred = painter.translated(area().centre()).zoomed(1.12);
    switch (verdict) {
        case Verdict::Win: paintWin(centred); break;
        case Verdict::Draw: paintDraw(centred); break;
        case Verdict::Defeat: paintDefeat(centred); break;
    }
}

void VerdictMark::paintWin(const Painter& painter) const {
    paintRays(painter, {0, 10}, 230, age);
    const Painter popped = popping(painter, {0, 100}, age);
    popped.picture(resultArt("laurel"), Point{0, -4}, 1.1);
    popped.picture(resultArt("ball-glad"), Point{0, 34 - 24 * hop(age, 18)}, 1.1);
    paintSparkles(painter, {0, -20}, 150, age);
}

/// The scales swing wide at first and never quite settle.
void VerdictMark::paintDraw(const Painter& painter) const {
    constexpr Point kPivot{0, -56};
    constexpr double kArm = 106;
    constexpr double kSize = 1.15;
    // The swing shrinks from 16 degrees to 2 over 90 ticks. Adding 12, a quarter of the 48-tick
    // period, starts it at full tilt.
    const double degrees = lerp(16, 2, easeOut(progress(age, 0, 90))) * wave(age + 12, 48);
    // With a period of 360, wave is a sine in degrees, so this is (cos, sin) times the arm's
    // length. At 0 degrees the pans hang level, 106 to either side of the pivot.
    const Point arm = Point{wave(degrees + 90, 360), wave(degrees, 360)} * kArm;

    painter.picture(resultArt("scales-post"), kPivot, kSize);
    // The pans move with the ends of the beam but are not turned, so they hang upright while it
    // tilts.
    painter.picture(inKit(resultArt("scales-pan"), kits[Side::A]), kPivot - arm, kSize);
    painter.picture(inKit(resultArt("scales-pan"), kits[Side::B]), kPivot + arm, kSize, {.mirrored = true});
    painter.picture(resultArt("scales-beam"), kPivot, kSize, {.degrees = degrees});
}

void VerdictMark::paintDefeat(const Painter& painter) const {
    // The cloud slides in from 90 units to the left within 24 ticks, then drifts 4 either way. The
    // rain starts at tick 12.
    const double drift = 4 * wave(age, 90) - 90 * (1 - easeOut(progress(age, 0, 24)));
    paintRain(painter.faded(progress(age, 12, 8)), {-84, -50, 168, 130}, 22, age);
    painter.picture(resultArt("ball-glum"), Point{0, 44 + wave(age, 60)}, 1.1);
    painter.picture(resultArt("cloud"), Point{drift, -66}, 1.1);
}

}  // namespace boots
