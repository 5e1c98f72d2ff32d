#include "engine/abilities.h"
#include "engine/formations.h"
#include "engine/steps.h"

namespace boots {
namespace {

// Frames of the banner.
constexpr int kCornerFrame = kBannerFrames[BannerSection::corner].last;
constexpr int kGoalKickFrame = kBannerFrames[BannerSection::goalKick].last;
constexpr int kFreeKickFrame = 691;
constexpr int kWalkBackFrom = 430;
constexpr int kWalkBackTo = 450;

constexpr int kFirstTaker = 4;     ///< lower numbers stay at the back
constexpr double kStandOff = 150;  ///< ten yards, at 15 units a yard: how near the defenders may stand

int bestAt(const MatchState& match, Side side, Ability ability) {
    int best = kFirstTaker;
    for (int number = kFirstTaker + 1; number <= kStarters; ++number) {
        if (match.record(side, number).abilities[ability] > match.record(side, best).abilities[ability]) {
            best = number;
        }
    }
    return best;
}

/// On the side of the pitch that the ball was heading for.
void spotBall(MatchState& match, double x, double width) {
    match.tar = {x, match.tar.y == 0 ? 0 : width * signIf(match.tar.y > 0)};
    match.bal = match.tar;
}

/// An offset on one axis from a ball at `ball` on that axis, turned to point back into the pitch; as it is
/// where the ball lies on the axis's middle.
double intoPitch(double offset, double ball) {
    return ball == 0 ? offset : -std::abs(offset) * signIf(ball > 0);
}

/// The defenders' outfielders stand ten yards off the corner ball, on the pitch's side of it. One left frozen
/// beside the flag would meet the kick at once and send it out again, for the same corner, over and over.
void standOff(MatchState& match, Side defenders) {
    for (int number = kFirstOutfielder; number <= kStarters; ++number) {
        Point& figure = match.teams[defenders].figures[number];
        Point away = {intoPitch(figure.x - match.bal.x, match.bal.x),
                      intoPitch(figure.y - match.bal.y, match.bal.y)};
        double distance = std::sqrt(away.x * away.x + away.y * away.y);
        if (distance >= kStandOff) continue;
        if (distance == 0) {
            away = {-1.0 * signIf(match.bal.x > 0), 0};
            distance = 1;
        }
        figure = match.bal + away * (kStandOff / distance);
    }
}

void placeCorner(MatchState& match, Side side) {
    const int forward = direction(side);
    spotBall(match, forward * kGoalLine, kTouchline);
    const int taker = bestAt(match, side, Ability::Pass);
    match.teams[side].figures[taker] =
        match.bal + Point{45.0 * forward * footOf(match.record(side, taker)), 0};
    double& keeperY = match.teams[other(side)].figures[kKeeper].y;
    if (std::abs(keeperY) > 100) keeperY = 50 * signIf(keeperY > 0);
    standOff(match, other(side));
}

void placeGoalKick(MatchState& match, Side side) {
    const int outward = direction(other(side));
    const FormationRoles& roles = tacticsPosition(match.formation(other(side)));
    for (int number = kFirstTaker; number <= kStarters; ++number) {
        double& x = match.teams[other(side)].figures[number].x;
        if (outward * x > 200) x = outward * roles.formationPos[number].defence.x;
    }
    spotBall(match, outward * 400, 100);
    match.teams[side].figures[kKeeper] = match.bal + Point{30.0 * outward, 0};
}

/// Everybody near the ball lines up, from the touchline's side inwards.
void buildWall(MatchState& match, Side defenders) {
    const Situation& last = match.situation;
    Point place =
        match.bal + Point{-110.0 * direction(defenders), 20.0 * last.fldlr + (last.crsAreaY ? 20 : 0)};
    for (int number = kFirstOutfielder; number <= kStarters; ++number) {
        Point& figure = match.teams[defenders].figures[number];
        if (!isWithin(figure, match.tar, 150)) continue;
        figure = place;
        place.y -= 20 * last.fldlr;
    }
}

void placeFreeKick(MatchState& match, Side side) {
    const int forward = direction(side);
    TeamState& team = match.teams[side];
    buildWall(match, other(side));
    match.teams[other(side)].figures[kKeeper].x = forward * (kGoalLine - 10);
    match.bal = match.tar = team.chaserPlace();
    team.figures[bestAt(match, side, Ability::Shoot)] = match.bal + Point{-30.0 * forward, 0};
    team.chaserPlace() = match.bal + Point{-40.0 * forward, 20};
}

}  // namespace

void deadballSetup(MatchState& match) {
    const int frame = match.anim.currentFrame();
    const bool anyFrozen = match.teams[Side::A].isFreezed || match.teams[Side::B].isFreezed;
    if (frame == kCornerFrame && match.bothFrozen() && match.isCorner) placeCorner(match, *match.isCorner);
    if (frame == kGoalKickFrame && anyFrozen && match.isGoalKick) placeGoalKick(match, *match.isGoalKick);
    if (frame == kFreeKickFrame && match.isFreeKick) placeFreeKick(match, *match.isFreeKick);
}

void walkBackFromOffside(MatchState& match) {
    const int frame = match.anim.currentFrame();
    if (frame < kWalkBackFrom || frame > kWalkBackTo) return;
    const int forward = direction(match.facing);
    double& x = match.teams[match.facing].figures[match.situation.pasto].x;
    if (forward * x > forward * match.tar.x - 60) x -= 2 * forward;
}

}  // namespace boots
