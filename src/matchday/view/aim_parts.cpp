/*
 * Shows the aids for aiming while the match holds a ball play: the zone, the marker of a tap and
 * the bar of time. Each part looks at the ball play afresh in its tick, shows or hides itself
 * accordingly and stores what painting needs. The match itself is not changed here.
 */
#include "matchday/view/aim_parts.h"

namespace boots {
namespace {

constexpr int kOpeningTicks = 4;
constexpr double kZoneRadius = 18;
constexpr double kCornerReach = 44;
constexpr double kDotSpacing = 11;
constexpr int kHurryFrames = 20;

void paintDottedEdges(const Painter& painter, const Rect& zone) {
    const Color dot = kWhite.faded(0.9);
    // One loop serves both directions, running along the longer side while each axis checks its
    // own length. A zone 120 wide and 60 high gets dots at 49.5, 60.5 and 71.5 along the top and
    // bottom, and none on its sides.
    for (int step = 0; kCornerReach + step * kDotSpacing < std::max(zone.w, zone.h) - kCornerReach; ++step) {
        const double along = kCornerReach + (step + 0.5) * kDotSpacing;
        if (along < zone.w - kCornerReach) {
            for (const double y : {zone.y, zone.bottom()})
                painter.fill(Rect::around({zone.x + along, y}, 4, 2), dot);
        }
        if (along < zone.h - kCornerReach) {
            for (const double x : {zone.x, zone.right()})
                painter.fill(Rect::around({x, zone.y + along}, 2, 4), dot);
        }
    }
}

// Draws the whole outline four times, each clipped to a square round one corner, so that only 44
// units of each edge remain. The wider dark line goes first and rims the bright one.
void paintCorners(const Painter& painter, const Rect& zone) {
    for (const double x : {zone.x, zone.right()}) {
        for (const double y : {zone.y, zone.bottom()}) {
            const Painter corner = painter.clipped(Rect::around({x, y}, 2 * kCornerReach, 2 * kCornerReach));
            corner.outline(zone.inset(-4), kInk.faded(0.3), 9, kZoneRadius + 4);
            corner.outline(zone.inset(-2), kVolt, 5, kZoneRadius + 2);
        }
    }
}

}  // namespace

void AimZone::tick() {
    show(match().ballPlay.has_value());
    // Starts again from 0 whenever the zone hides, so the next one opens anew from half its size.
    openFor = visible ? openFor + 1 : 0;
    // Converted at every tick, because the camera may have moved.
    if (match().ballPlay) box = scene.camera().toStage(match().ballPlay->userarea);
}

void AimZone::paint(const Painter& painter) const {
    const double open = lerp(0.5, 1, easeOut(progress(openFor, 0, kOpeningTicks)));
    const Rect zone = Rect::around(area().centre(), box.w * open, box.h * open);
    painter.fill(zone, kVolt.faded(0.2), kZoneRadius);
    paintDottedEdges(painter, zone);
    paintCorners(painter, zone);
}

void TapMarker::tick() {
    const std::optional<Point> tap = match().ballPlay ? match().ballPlay->userareaTar : std::nullopt;
    show(tap.has_value());
    if (tap) standAt(*tap, 36, 36);
}

void TapMarker::paintAbout(const Painter& painter) const {
    painter.picture(Art("match/tap-marker"), Point{});
}

void AimTimer::tick() {
    show(match().ballPlay.has_value());
    if (!match().ballPlay) return;
    const BallPlayPause& pause = *match().ballPlay;
    const Point player = match().teams[Side::A].chaserPlace();
    // Keeps the bar from getting a negative width once time has run out.
    framesLeft = std::max(0.0, pause.timerWidth);
    // Stands over the tap if there is one, otherwise over the player. Only part of the player's
    // distance grows with the zoom: at zoom 2 it is 64 + 28 = 92.
    standAt(pause.userareaTar.value_or(player), pause.timeLimit * zoom(), 10,
            {0, pause.userareaTar ? -34 : -32 * zoom() - 28});
}

void AimTimer::paintAbout(const Painter& painter) const {
    const Rect track = Rect::around({}, box.w, box.h);
    painter.fill(track.inset(-3), kInk, 8);
    painter.fill(track, kRaised, 5);
    // One frame is one engine unit wide, as in the track, so the bar is full when timerWidth
    // equals timeLimit. It shrinks towards the left and changes colour at 20 frames.
    painter.fill({track.x, track.y, framesLeft * zoom(), track.h}, framesLeft > kHurryFrames ? kVolt : kCoral,
                 5);
}

}  // namespace boots
