/*
 * Moves and draws the ball and the bubble that names a shot. Their ticks take the state of the
 * match and carry on the spin, the trail and the bubble's pop; painting only reads the result. The
 * trail is kept in pitch units and scaled when painted, so it fits whatever zoom is in use.
 */
#include "matchday/view/ball_parts.h"

#include <fmt/core.h>

#include "widgets/token.h"

namespace boots {
namespace {

constexpr double kBallRadius = 6.5;
constexpr std::size_t kTrailLength = 6;

struct BubbleLook {
    const char* picture;
    const char* word;
};

/// By the bubble's frame, from 1.
constexpr std::array<BubbleLook, 5> kBubbles{{{"match/bubble-shot", "Shot!"},
                                              {"match/bubble-long-shot", "Long shot!"},
                                              {"match/bubble-lob", "Lob!"},
                                              {"match/bubble-header", "Header!"},
                                              {"match/bubble-volley", "Volley!"}}};
constexpr Rect kBubble{0, 0, 156, 54};
constexpr int kBubblePopTicks = 6;

}  // namespace

void BallIcon::tick() {
    const Point ball = match().bal;
    const double across = 2 * kBallRadius * match().ballHeight * zoom();
    standAt(ball, across, across);
    // The front of the trail is still the place of the last tick, so this has to come before the
    // push. The first tick has no trail and so no travel.
    const Point travel = trail.empty() ? Point{} : ball - trail.front();
    // Eight degrees for each unit moved, up to 32: a step of (1, 2) turns the ball by 24. The sign
    // follows the sideways movement.
    const double turn = std::min(8 * (std::abs(travel.x) + std::abs(travel.y)), 32.0);
    spin = std::fmod(spin + std::copysign(turn, travel.x), 360);
    trail.push_front(ball);
    // One place is kept even without a shot, as the next tick measures from it. The minimum stops
    // resize from padding a short trail with points at (0, 0).
    trail.resize(match().shting ? std::min(trail.size(), kTrailLength) : 1);
}

void BallIcon::paintAbout(const Painter& painter) const {
    // A height of 1 is the ground. At 1.5 the shadow lies (12, 10) away before zoom, and its
    // opacity has dropped from 0.7 to 0.455.
    const double rise = match().ballHeight - 1;
    const Point shadow = (Point{2, 5} + Point{20, 10} * rise) * zoom();
    painter.faded(0.7 * (1 - rise * 0.7)).picture(shadowArt(), shadow, 0.55 * zoom());
    // Starts at 1, since 0 is the ball itself; older places get smaller and fainter discs.
    for (std::size_t back = 1; back < trail.size(); ++back) {
        const double left = 1 - static_cast<double>(back) / kTrailLength;
        painter.disc((trail[back] - trail.front()) * zoom(), box.w / 2 * left, kWhite.faded(0.6 * left));
    }
    painter.picture(ballArt(), Point{}, box.w / 20, {.degrees = spin});
}

// A bubble that is already up counts as shown long ago, and so stands at full size without a pop.
ShoutBubble::ShoutBubble(const MatchScene& scene)
    : PitchPart("animShouting", scene),
      shown(match().animShouting),
      shownAt(-kBubblePopTicks),
      txtshtDist(add<Label>("txtshtDist", {62, 31, 88, 18}, strong(16, kSlate))) {}

void ShoutBubble::tick() {
    // Compared before the old value is overwritten; a different bubble starts the pop again.
    if (shown != match().animShouting) shownAt = age;
    shown = match().animShouting;
    show(shown.has_value());
    if (!shown) return;
    frame = static_cast<int>(shown->kind);
    txtshtDist.text = fmt::format("{} yards", match().situation.shtDist);
    // Back from the goal, so that it hides neither the shot nor the save.
    standAt(shown->place, kBubble.w, kBubble.h, {shown->place.x > 0 ? -70.0 : 70.0, -82});
    scale = lerp(0.4, 1, overshoot(progress(age, shownAt, kBubblePopTicks)));
}

void ShoutBubble::paint(const Painter& painter) const {
    const Painter still = painter.snapped();
    // Kinds count from 1 and the table from 0, so kind 3 finds "Lob!".
    const BubbleLook& look = kBubbles[frame - 1];
    // The bubble is moved towards the middle of the pitch, so its tail belongs on the side nearer
    // the goal.
    const bool onTheRight = shown && shown->place.x > 0;
    still.fill(kBubble.inset(-3), kInk, 17);
    still.fill(kBubble, kChalk, 14);
    still.picture(Art("match/bubble-tail"), Point{onTheRight ? kBubble.w - 26 : 26, kBubble.h - 1});
    still.picture(Art(look.picture), Point{32, kBubble.h / 2});
    still.text(look.word, Rect{62, 5, 88, 26}, headline(26, kInk));
}

}  // namespace boots
