#include "matchday/match_camera.h"

#include "state/game.h"

namespace boots {
namespace {

constexpr double kLean = 110;     ///< engine units
constexpr double kSlowness = 25;  ///< it covers this share of the way a frame, in whole units

int sideBeyond(double value, double limit) {
    return std::abs(value) > limit ? signIf(value > 0) : 0;
}

}  // namespace

Rect MatchCamera::toStage(const Rect& onPitch) const {
    return Rect::around(toStage(onPitch.centre()), onPitch.w * zoom_, onPitch.h * zoom_);
}

void MatchCamera::follow(const MatchState& match) {
    if (zoom_ != kCloseZoom) return;
    // A shot from far out could not be aimed at a goal that is off the stage.
    const bool aimsAtGoal = match.ballPlay && match.ballPlay->userarea.right() > kGoalLine;
    const int across = aimsAtGoal ? 1 : sideBeyond(match.bal.x, 170);
    const Point zoomIn = kRest - Point{kLean * across, kLean * sideBeyond(match.bal.y, 100)} * zoom_;
    const Point step = (zoomIn - origin) / kSlowness;
    origin = origin + Point{std::trunc(step.x), std::trunc(step.y)};
}

}  // namespace boots
