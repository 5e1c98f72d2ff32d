#include "engine/abilities.h"
#include "engine/steps.h"

namespace boots {
namespace {

constexpr double kTopHeight = 2;
constexpr double kClimb = 80;  ///< the run of x + y over which the ball reaches it
constexpr double kPush = 200;  ///< how much further towards side B's goal line Shoot sends the ball

/// One frame's travel on one axis, in whole tenths, so that the ball does come to rest.
double travel(double gap, double balSpd) {
    return static_cast<int>(gap / balSpd * 10) / 10.0;
}

/// Whether the ball, on its straight way to a target beyond side B's goal line, crosses the line where it
/// meets the goal frame.
bool isAtGoal(const MatchState& match) {
    const Point way = match.tar - match.bal;
    if (match.tar.x <= kGoalLine || way.x <= 0) return false;
    const double crossingY = match.bal.y + way.y * (kGoalLine - match.bal.x) / way.x;
    return std::abs(crossingY) < box::goalFrame.bottom() + box::ball.bottom();
}

}  // namespace

/// Shoot may push a flight on once, and only one that side A's player began: pushes that added up, or that
/// turned the other side's kicks round, would score goals that nobody kicked.
void markFlight(MatchState& match, bool isNewFlight) {
    const Point from = match.bal;
    const Point to = match.tar;
    match.DDDstart = from.x + from.y;
    match.DDDend = to.x + to.y;
    match.DDDmid = std::trunc((from.y + to.y) / 2 + (from.x + to.x) / 2);
    if (match.facing == Side::B) {
        match.isShootSpent = true;
    } else if (isNewFlight) {
        match.isShootSpent = false;
    }
}

/// A push that sends a flight at side B's goal makes it a shot of the man whose kick it drives on. A pass or
/// a clearance driven on elsewhere stays what it was, unless it goes in all the same.
void pushFlight(MatchState& match) {
    match.tar.x += kPush;
    match.isShootSpent = true;
    if (isAtGoal(match)) turnIntoShot(match);
}

/// A cross curls towards -x whoever hit it; a shot swerves by the acting player's foot.
void bendFlight(MatchState& match) {
    const Point gap = match.tar - match.bal;
    if (match.shting) {
        if (!isBetween(std::abs(gap.x), 140, 220)) return;
        match.tar.y -= direction(match.facing) * 10 * footOf(match.toucher()) * match.situation.closlr;
    } else if (match.isCrossing && !match.contol && std::abs(match.tar.x) < 430) {
        if (isBetween(std::abs(gap.y), 150, 350)) match.tar.x -= 2 + match.curvedirection;
    }
}

/// A flight is measured in x + y, so one along the other diagonal stays low.
void updateBallHeight(MatchState& match) {
    const double DDDcurrent = match.bal.x + match.bal.y;
    if (match.DDDstart == match.DDDend || DDDcurrent == match.DDDmid) return;
    const bool rising = (DDDcurrent < match.DDDmid) == (match.DDDstart < match.DDDend);
    const int run = static_cast<int>(std::abs(DDDcurrent - (rising ? match.DDDstart : match.DDDend)));
    match.ballHeight = std::min(1 + run / kClimb, kTopHeight);
}

void settleInNet(MatchState& match) {
    const Side scorers = match.anim.scoringSide();
    if (!match.ballBox().overlaps(goalFrameFor(scorers))) return;
    if (std::abs(match.bal.x) > kGoalLine + 40) match.tar.x = direction(scorers) * (kGoalLine + 20);
    if (std::abs(match.bal.y) > 40) match.tar.y = 10 * signIf(match.bal.y > 0);
}

void easeBall(MatchState& match) {
    const Point gap = match.tar - match.bal;
    match.bal = match.bal + Point{travel(gap.x, match.balSpd), travel(gap.y, match.balSpd)};
}

}  // namespace boots
