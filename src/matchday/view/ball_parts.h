#pragma once

#include <deque>

#include "matchday/view/pitch_part.h"

namespace boots {

/// The ball, which grows and leaves its shadow behind as it rises, spins as it travels, and streaks when
/// shot.
class BallIcon : public PitchPart {
public:
    explicit BallIcon(const MatchScene& scene) : PitchPart("ballicon", scene) {}

protected:
    void tick() override;
    void paintAbout(const Painter& painter) const override;

private:
    double spin = 0;          ///< degrees
    std::deque<Point> trail;  ///< where it has been, the latest first
};

/// The bubble that names a shot and its distance. Its frame is the kind of shot.
class ShoutBubble : public PitchPart {
public:
    explicit ShoutBubble(const MatchScene& scene);

protected:
    void tick() override;
    void paint(const Painter& painter) const override;

private:
    std::optional<ShotBubble> shown;
    int shownAt = 0;
    Label& txtshtDist;
};

}  // namespace boots
