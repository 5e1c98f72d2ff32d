/*
 * Moves both keepers up and down their line, once per call. During a shot, while kepjump is 50 or
 * more, they dive for the ball's path; the same call then also narrows the angle or drifts back to
 * the middle. kepjump is shared by the two and counts down until it rests at -1.
 */
#include "engine/steps.h"

namespace boots {
namespace {

constexpr int kDivingUntil = 50;  ///< values of `kepjump`
constexpr int kRecoveredAt = 25;

/// Towards the point at which the ball's path crosses his x. Both keepers go for every shot.
void dive(const MatchState& match, Point& place, int keeping) {
    const Point path = match.tar - match.bal;
    if (path.x == 0) return;
    // For a ball at (0, 0) bound for (480, 60) and a keeper at x = 440, savpnt is 60 * 440 / 480 =
    // 55.
    const double savpnt = match.bal.y + path.y * (place.x - match.bal.x) / path.x;
    const double reach = match.avgSpd * (keeping / 6.0 + 1.5);
    if (place.y < savpnt) place.y += reach;
    if (place.y > savpnt) place.y -= reach;
}

void narrowAngle(const MatchState& match, double& y, int defence) {
    const double step = 0.4 * match.avgSpd;
    const double angle = -match.situation.fldlr * (28 + defence) + match.bal.y / (1.3 + defence / 15.0);
    // If the angle lies beyond 80, both steps apply once he has passed 80 and cancel out, so he
    // holds there.
    if (y > angle || y > 80) y -= step;
    if (y < angle || y < -80) y += step;
}

void returnToMiddle(const MatchState& match, double& y) {
    const double step = 0.4 * match.avgSpd;
    if (y > 0) y -= step;
    if (y < 0) y += step;
}

}  // namespace

void keeper(MatchState& match) {
    if (match.kepjump >= 0) --match.kepjump;
    for (const Side side : kSides) {
        Point& place = match.teams[side].figures[kKeeper];
        const AbilitySet& abilities = match.record(side, kKeeper).abilities;
        if (match.shting && match.kepjump >= kDivingUntil) dive(match, place, abilities[Ability::GKKeeping]);
        const bool threatened = direction(side) * match.bal.x < 0 && std::abs(match.bal.y) < 230;
        if (threatened && match.kepjump <= kRecoveredAt) {
            narrowAngle(match, place.y, abilities[Ability::Defense]);
        } else {
            returnToMiddle(match, place.y);
        }
    }
}

}  // namespace boots
