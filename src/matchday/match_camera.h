#pragma once

#include "engine/match_state.h"

namespace boots {

/// Where the pitch lies on the stage. The wide view stands still; the close one leans towards the ball.
class MatchCamera {
public:
    explicit MatchCamera(double zoom) : zoom_(zoom) {}

    /// Stage units to an engine unit.
    double zoom() const { return zoom_; }

    Point toStage(Point onPitch) const { return origin + onPitch * zoom_; }
    Rect toStage(const Rect& onPitch) const;
    Point toPitch(Point onStage) const { return (onStage - origin) / zoom_; }

    /// One frame's move.
    void follow(const MatchState& match);

private:
    static constexpr Point kRest{570, 335};

    double zoom_;
    Point origin = kRest;  ///< the centre spot, on the stage
};

}  // namespace boots
