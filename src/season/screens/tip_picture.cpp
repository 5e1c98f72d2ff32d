/*
 * Draws two small animations: the play that illustrates a tip, and the user's player running to
 * score. Neither keeps any state, so everything follows from the arguments and the same tick gives
 * the same picture. A tip's play is ground, then diagram, then the cast in order, with Scene
 * placing each actor for the current tick. The run is steered by `share`, while `tick` only moves
 * the legs, the dribble and the cheer.
 */
#include "season/screens/tip_picture.h"

#include <fmt/core.h>

#include "widgets/token.h"

namespace boots {
namespace {

using Role = Actor::Role;

// The play, in ticks: a finger reaches its mark and taps, the others move, and all rest before it repeats.
constexpr int kReachStart = 6;
constexpr int kReachTicks = 18;
// With these values the finger sets off at 6 and taps at 24, the others move from 28 to 54, and
// all rest until the play repeats at 80.
constexpr int kTapTick = kReachStart + kReachTicks;
constexpr int kMoveStart = kTapTick + 4;
constexpr int kMoveTicks = 26;
constexpr int kPlayTicks = 80;
constexpr int kFadeTicks = 5;

constexpr double kTokenSize = 2.1;
constexpr double kBustSize = 1.25;
constexpr double kBallSize = 1.15;

/// By the user's kit: one that stands well apart from it.
constexpr std::array<int, kKitCount> kRivalKits{2, 11, 8, 4, 3, 9, 3, 4, 2, 4, 8, 1};

Art tipArt(std::string_view name, int kit) {
    return inKit(Art(fmt::format("tips/{}", name)), kit);
}

TokenPose strideAt(int tick) {
    // The legs change every 4 ticks: left for 0 to 3, right for 4 to 7.
    return tick / 4 % 2 == 0 ? TokenPose::LeftStride : TokenPose::RightStride;
}

void paintBall(const Painter& painter, Point centre, double size, double rolled) {
    // 4 degrees for each unit rolled, so 90 units make a full turn, and a negative distance turns
    // the ball the other way.
    painter.picture(ballArt(), centre, kBallSize * size, {.degrees = rolled * 4});
}

void paintFinger(const Painter& painter, Point tip, double ripple) {
    // The ring grows from 0.3 to 1.3 of its size while it fades out. At 0 there has been no tap
    // yet, so none is drawn.
    if (ripple > 0) painter.faded(1 - ripple).stretched(tip, 0.3 + ripple).ring(tip, 36, kWhite, 5);
    painter.picture(Art("tips/finger"), tip, 0.8, {.degrees = -20});
}

/// One moment of a play.
struct Scene {
    int kit;
    int tick;

    double travelled(Role role) const {
        // Only a tapping finger moves early; a dragging one keeps time with what it drags.
        return easeOut(role == Role::Tap ? progress(tick, kReachStart, kReachTicks)
                                         : progress(tick, kMoveStart, kMoveTicks));
    }

    void paint(const Painter& painter, const Actor& actor, PlayerCode face) const {
        const double share = travelled(actor.role);
        const Point at = actor.from + actor.by * share;
        // Easing makes the last stretch very slow, so the legs stop at 0.98 to avoid running on
        // the spot.
        const bool runs = actor.by != Point{} && share > 0 && share < 0.98;
        const TokenPose pose = runs ? strideAt(tick) : TokenPose::Stand;
        const double token = kTokenSize * actor.size;
        const double bust = kBustSize * actor.size;
        switch (actor.role) {
            case Role::Nobody: return;
            case Role::Own: return paintToken(painter, at, {Side::A, kit, userCode, false, pose}, token);
            case Role::Mate: return paintToken(painter, at, {Side::A, kit, face, false, pose}, token);
            case Role::Rival:
                // `kit` indexes the table directly and must lie in 0 to kKitCount - 1.
                return paintToken(painter, at, {Side::B, kRivalKits[kit], face, false, pose}, token);
            case Role::OwnBust: return paintBust(painter, at, kit, userCode, bust);
            case Role::MateBust: return paintBust(painter, at, kit, face, bust);
            case Role::RivalBust: return paintBust(painter, at, kRivalKits[kit], face, bust);
            case Role::Ball: return paintBall(painter, at, actor.size, actor.by.x * share);
            case Role::Tap:
                // The tapping finger fades from tick 34 and is gone by 39, leaving the view clear
                // for the others.
                return paintFinger(painter.faded(1 - progress(tick, kMoveStart + 6, kFadeTicks)), at,
                                   progress(tick, kTapTick, 10));
            // The press starts at tick 18, so its ring has ended at 28, just as the drag begins.
            case Role::Drag: return paintFinger(painter, at, progress(tick, kTapTick - 6, 10));
        }
    }
};

}  // namespace

void paintTipPicture(const Painter& painter, const Tip& tip, int kit, int tick) {
    painter.picture(tipArt(fmt::format("ground-{}", tip.ground), kit), kTipPicture);
    painter.picture(tipArt(tip.diagram, kit), kTipPicture);

    const Scene scene{kit, tick % kPlayTicks};
    // Fades in over the first 5 ticks and out over the last 5. Ticks 0 and 79 both give 0.2, and 4
    // to 75 give full strength.
    const double presence = progress(std::min(scene.tick + 1, kPlayTicks - scene.tick), 0, kFadeTicks);
    const Painter onStage = painter.clipped(kTipPicture);
    PlayerCode face = static_cast<PlayerCode>(tip.text.size());  // any will do that differs between tips
    for (const Actor& actor : tip.cast) {
        // Actors that stay put are never faded, as they would only blink. The others jump back to
        // their start at the repeat, and the fade hides that.
        scene.paint(actor.by == Point{} ? onStage : onStage.faded(presence), actor, ++face);
    }
}

void paintRunToGoal(const Painter& painter, const Rect& area, int kit, double share, int tick) {
    constexpr double kShotAt = 0.84;
    constexpr double kGoalWidth = 72;
    const Point start{area.x + 40, area.bottom() - 10};
    const Point net{area.right() - kGoalWidth / 2, start.y - 12};
    // The run takes `share` from 0 to 0.84 and the shot from there to 0.91. The rest is left for
    // the cheer.
    const double run = progress(share, 0, kShotAt);
    const double flight = progress(share, kShotAt, 0.07);
    const Point feet{lerp(start.x, net.x - 240, run), start.y};
    // The ball swings 28 to 44 units ahead of the feet, and the swing dies away during the shot so
    // that the ball ends exactly in the net.
    const Point dribble = feet + Point{36 + 8 * wave(tick, 16) * (1 - flight), -10};
    // A straight line to the net with an arc on top: halfway, 200 * 0.5 * 0.5 lifts the ball by
    // 50. y grows downwards, hence the minus.
    const Point ball = dribble + (net - dribble) * flight - Point{0, 200 * flight * (1 - flight)};
    Token runner{.side = Side::A, .kit = kit, .code = userCode};
    if (run < 1) runner.pose = strideAt(tick);
    if (flight >= 1) {
        runner.pose = TokenPose::Cheer;
        runner.lift = 6 * std::abs(wave(tick, 16));
    }

    painter.line(start, Point{net.x - kGoalWidth / 2, start.y}, kInk.faded(0.35), 8);
    // The chalk line fills the dark track as far as the ball, so the pair works as a progress bar.
    painter.line(start, Point{ball.x, start.y}, kChalk.faded(0.7), 4);
    paintToken(painter, feet, runner, kTokenSize);
    paintBall(painter, ball, 1, ball.x);
    // Drawn last, so that the goal covers the ball and the end of the chalk line.
    painter.picture(Art("tips/goal"), Point{area.right() - kGoalWidth, start.y - 90});
}

}  // namespace boots
