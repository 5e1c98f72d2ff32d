/*
 * Acts out one kick at a time from a single clock, `take.time`, which is negative before the ball
 * arrives and 0 as it does. `stageKick()` picks the corner, the height and the keeper's dive in
 * advance, and `follow()` advances the clock and stages the next kick once that has begun. The
 * paint methods derive every position from that clock and the kick's state, so they store nothing.
 * Whether the kick went in comes from the engine; the random choices here only decide how it
 * looks.
 */
#include "matchday/view/shootout_pitch.h"

#include "engine/pitch.h"
#include "matchday/view/terrace.h"
#include "widgets/people.h"

namespace boots {
namespace {

constexpr Rect kStands{0, 0, 1136, 250};
constexpr double kBoardsHeight = 28;
constexpr Point kGoal{568, 326};  ///< the middle of the goal line
constexpr Point kSpot{568, 476};
constexpr double kAimWidth = 228;  ///< from the middle of the goal to just inside a post
constexpr double kKeeperSize = 0.62;
constexpr double kTakerSize = 0.82;
constexpr double kBallSize = 1.9;
constexpr double kFarBall = 0.6;  ///< how much of its size the ball has at the goal

// The taker's feet.
constexpr Point kWalkOn{430, 800};
constexpr Point kMark{462, 616};
constexpr Point kPlant{528, 494};

// In ticks from the ball's arrival.
constexpr int kRunUp = -20;
constexpr int kStrike = -7;
constexpr int kReaction = 6;
constexpr int kSettled = 14;
constexpr int kWalkOnTicks = 10;

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

/// 0 at both ends of a motion and 1 half-way.
double arc(double share) {
    return 4 * share * (1 - share);
}

// The absolute value turns a swing to both sides into bounces that do not go below the ground.
double hop(int tick) {
    return std::abs(wave(tick, 20));
}

void paintShadow(const Painter& painter, Point at, double size) {
    painter.picture(Art("shootout/shadow"), at, size);
}

// `paintPerson` is given the top of the figure, so the height is taken off the feet. `lift` raises
// only the figure; the shadow stays on the ground.
void paintStanding(const Painter& painter, const Person& person, Point feet, double size, double lift = 0,
                   bool mirrored = false) {
    paintShadow(painter, feet, size);
    paintPerson(painter, person, feet - Point{0, kPersonHeight * size + lift}, size, {.mirrored = mirrored});
}

/// The stripes broaden towards the eye.
void paintGrass(const Painter& painter) {
    // Each stripe is 1.32 times as deep as the one before: 16 from y = 278, then 21.12 from 294,
    // then about 27.9 from 315.12.
    double depth = 16;
    double top = kStands.bottom() + kBoardsHeight;
    for (int stripe = 0; top < kStage.h; ++stripe, top += depth, depth *= 1.32) {
        painter.fill({0, top, kStage.w, depth}, stripe % 2 == 0 ? kGrassStripe : kGrass);
    }
    painter.fill(Rect::around(kGoal, kStage.w, 4), kWhite.faded(0.7));
    painter.picture(Art("shootout/markings"), kSpot);
}

}  // namespace

// `confetti` has its initialiser in the class and uses the `decoration` member, which therefore
// has to be declared before it.
ShootoutPitch::ShootoutPitch(std::string name, const Rect& box, const PenaltyShootout& shootout,
                             const PerSide<Team>& teams, Random& decoration)
    : Node(std::move(name), box), shootout(shootout), teams(teams), decoration(decoration) {
    stageKick(0);
}

void ShootoutPitch::follow() {
    // Counted here, because the shoot-out's own frame leaps ahead once a side cannot be caught.
    ++take.time;
    // The kick has been decided by the time the ball arrives, so its state can be asked at 0. The
    // test for equality makes the burst happen once per kick.
    if (take.time == 0 && hasScored()) confetti.burst(take.aim, teams[kick().side].kit, 40);

    const int next = take.kick + 1;
    // The bound is tested first, so the last kick never looks past the end. A kick that is never
    // taken is never staged, and the last one taken stays in view.
    if (next < PenaltyShootout::kKicks && shootout.kicks()[next].state != KickState::NotTaken)
        stageKick(next);
}

// The time starts as the distance to the decision: at frame 100 a kick decided at 130 begins at
// -30. The aim lies at x = 340 or 796 and 30 to 140 above the goal line. Corner and dive are drawn
// separately, so the keeper may go either way.
void ShootoutPitch::stageKick(int index) {
    const int corner = signIf(decoration.below(2) == 0);
    take = {.kick = index,
            .time = shootout.currentFrame() - shootout.kicks()[index].decidedAt,
            .aim = kGoal + Point{corner * kAimWidth, -decoration.between(30, 140)},
            .dive = signIf(decoration.below(2) == 0)};
}

// Compares the two directions only. A right guess does not mean a save, as the kick may still have
// gone in.
bool ShootoutPitch::guessedRight() const {
    return (take.aim.x > kGoal.x) == (take.dive > 0);
}

Point ShootoutPitch::ballPlace() const {
    const double outwards = signIf(take.aim.x > kGoal.x);
    if (take.time <= 0) {
        // The ball rests until the strike at -7 and has covered 4/7 of the way at -3. The added
        // curve is 0 at both ends, so the ball leaves from the spot and meets the aim exactly.
        const double flown = progress(take.time, kStrike, -kStrike);
        return between(kSpot - Point{0, 16}, take.aim, flown) + Point{outwards * 20, -24} * arc(flown);
    }
    const double since = progress(take.time, 0, kSettled);
    if (hasScored()) {
        // Starts at 1, so the ball continues from the aim without a jump. It touches the floor a
        // third of the way through, rises again to a third of the height at two thirds and lies
        // still at the end.
        const double bounce = std::abs(std::cos(since * 1.5 * std::numbers::pi)) * (1 - since);
        const double floor = kGoal.y - 26;
        return {take.aim.x - outwards * 30 * easeOut(since), lerp(floor, take.aim.y, bounce)};
    }
    // Pushed round the post by the keeper, or back into play off it.
    const Point rest = kGoal + (guessedRight() ? Point{outwards * 430, -6} : Point{outwards * 90, 56});
    return between(take.aim, rest, easeOut(since)) - Point{0, 60 * arc(since)};
}

void ShootoutPitch::paint(const Painter& painter) const {
    paintStands(painter);
    paintGrass(painter);

    // A goal or a hit post shakes the goal for 14 ticks, ever more weakly; a save leaves it still.
    const bool isRattled = take.time >= 0 && (hasScored() || !guessedRight());
    const double shake = isRattled ? 4 * wave(take.time, 3) * (1 - progress(take.time, 0, kSettled)) : 0;
    painter.picture(Art("shootout/goal"), kGoal + Point{shake, 0});
    paintKeeper(painter);
    paintBall(painter);
    paintTaker(painter);
    // Once the shoot-out is over the verdict gives way to the board's result plate, which covers
    // the same place.
    if (take.time >= 0 && !shootout.isOver()) paintVerdict(painter);
}

/// The stands fall dark and still for the run-up, and one half leaps at the end of it.
void ShootoutPitch::paintStands(const Painter& painter) const {
    constexpr int kCheerTicks = 150;
    painter.fill(kStands, kNight);
    // Before the ball arrives this names the kicker's opponents, as nothing is scored yet; the
    // test of the time below keeps them from leaping early.
    const Side pleased = hasScored() ? kick().side : other(kick().side);
    for (const Side side : kSides) {
        const Rect half{side == Side::A ? 0 : kStands.w / 2, 12, kStands.w / 2, kStands.h - 12};
        const double leap =
            take.time >= 0 && side == pleased ? 12 * (1 - progress(take.time, 0, kCheerTicks)) : 0;
        paintTerrace(painter, half, teams[side].kit, age, leap);
    }
    // The darkness grows from tick -40 to -20, holds until the ball arrives and lifts within 3
    // ticks.
    const double hush =
        take.time < 0 ? progress(take.time, 2 * kRunUp, -kRunUp) : 1 - progress(take.time, 0, 3);
    painter.gradient(kStands, kInk.faded(0.85), kInk.faded(lerp(0.25, 0.65, hush)));

    constexpr double kBoardsSize = 1.775;
    painter.fill({0, kStands.bottom(), kStands.w, kBoardsHeight}, kInk);
    for (const Side side : kSides) {
        const Point middle{kStands.w * (side == Side::A ? 0.25 : 0.75), kStands.bottom() + kBoardsHeight / 2};
        painter.picture(inKit(Art("pitch/boards-2"), teams[side].kit), middle, kBoardsSize);
    }
}

void ShootoutPitch::paintKeeper(const Painter& painter) const {
    const Team& team = teams[other(kick().side)];
    if (take.time < kStrike) {
        // The sway dies away between -20 and -7, so the keeper is back in the middle when the dive
        // starts from there.
        const double sway =
            22 * wave(take.time - kStrike, 26) * (1 - progress(take.time, kRunUp, kStrike - kRunUp));
        paintStanding(painter, {team.kit, team.keeper, Stance::Ready}, kGoal + Point{sway, 4}, kKeeperSize,
                      4 * hop(2 * take.time));
        return;
    }
    const double sprung = progress(take.time, kStrike, -kStrike);
    const double fall = progress(take.time, 2, 7);
    const Point start = kGoal - Point{0, kPersonHeight * kKeeperSize};
    // The crown stops 34 short of the aim's width, leaving room for the arms, and level with the
    // ball even when the dive goes the other way.
    const Point stretch{kGoal.x + take.dive * (kAimWidth - 34), take.aim.y + 8};
    const Point lying{stretch.x, kGoal.y - 12};
    const Point crown = between(between(start, stretch, sprung), lying, fall * fall);
    // A low ball gives a flatter dive: aimed 30 above the line he leans about 78 degrees, at 140
    // only 58. The fall from tick 2 to 9 brings either to 90.
    const double lean = lerp(sprung * lerp(84, 58, (kGoal.y - take.aim.y) / 140), 90, fall);
    const Mood mood = take.time < 0 ? Mood::Calm : (hasScored() ? Mood::Sad : Mood::Glad);
    paintShadow(painter, {crown.x - take.dive * 60 * sprung, kGoal.y + 6}, 1.2);
    paintPerson(painter, {team.kit, team.keeper, Stance::Reach, mood}, crown, kKeeperSize,
                {.degrees = take.dive * lean});
}

void ShootoutPitch::paintBall(const Painter& painter) const {
    const Point at = ballPlace();
    const double flown = progress(take.time, kStrike, -kStrike);
    if (take.time < 0) paintShadow(painter, {at.x, lerp(kSpot.y + 2, kGoal.y, flown)}, 0.34);
    // Turns 40 degrees per tick from the strike on and is counted back from the end, so the ball
    // comes to rest at 0. Before the strike the last factor holds it at 0 too.
    const double spin = 40.0 * (std::clamp(take.time, kStrike, kSettled) - kSettled) * (flown > 0 ? 1 : 0);
    if (flown < 1) {
        painter.stretched(at, lerp(1, kFarBall, flown)).picture(ballArt(), at, kBallSize, {.degrees = spin});
    } else {
        painter.picture(ballArt(), at, kBallSize * kFarBall, {.degrees = spin});
    }
}

void ShootoutPitch::paintTaker(const Painter& painter) const {
    Person taker{teams[kick().side].kit, kick().kicker, Stance::Run, std::nullopt};
    const bool otherFoot = age / 3 % 2 == 0;
    if (take.time < kRunUp) {
        // The first taker has the whole of the opening to walk up in.
        const int start = take.kick == 0 ? 1 : kick().announcedAt;
        // Measured in the shoot-out's frames, not in `take.time`, because the announcement is
        // given in those.
        const double arrived = progress(shootout.currentFrame(), start, kWalkOnTicks);
        if (arrived == 1) taker.stance = Stance::Stand;
        paintStanding(painter, taker, between(kWalkOn, kMark, easeOut(arrived)), kTakerSize, 0,
                      arrived < 1 && otherFoot);
    } else if (take.time < kStrike) {
        const double run = progress(take.time, kRunUp, kStrike - kRunUp);
        // The run gathers speed: half its time covers only 0.375 of the way.
        paintStanding(painter, taker, between(kMark, kPlant, run * (0.5 + run / 2)), kTakerSize,
                      5 * hop(3 * age), otherFoot);
    } else if (take.time < kReaction) {
        taker.stance = Stance::Strike;
        paintStanding(painter, taker, kPlant, kTakerSize, 10 * arc(progress(take.time, kStrike, 8)));
    } else {
        taker.stance = hasScored() ? Stance::Cheer : Stance::Despair;
        taker.mood = hasScored() ? Mood::Glad : Mood::Sad;
        // The jumps shrink to nothing over 150 ticks, and counting `hop` from the reaction starts
        // them on the ground.
        const double leap = hasScored() ? 22 * (1 - progress(take.time, kReaction, 150)) : 0;
        const Point feet =
            between(kPlant, {kSpot.x, kPlant.y + 44}, easeOut(progress(take.time, kReaction, 8)));
        paintStanding(painter, taker, feet, kTakerSize, leap * hop(take.time - kReaction));
    }
}

void ShootoutPitch::paintVerdict(const Painter& painter) const {
    constexpr Rect kPlate = Rect::around({kGoal.x, 106}, 200, 64);
    // Counted from -1, so the plate already has 1/6 of its progress when the ball arrives.
    const Painter popped = painter.stretched(kPlate.centre(), overshoot(progress(take.time, -1, 6)));
    popped.fill(kPlate, hasScored() ? kGood : kCoral, kButtonRadius);
    popped.text(hasScored() ? "Goal!" : (guessedRight() ? "Saved!" : "Post!"), kPlate,
                headline(56, kInk).centred());
}

}  // namespace boots
