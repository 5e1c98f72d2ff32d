#pragma once

#include "matchday/view/pitch_part.h"

// What is shown while the user aims his player's kick.
namespace boots {

/// Where a tap will send the ball.
class AimZone : public PitchPart {
public:
    explicit AimZone(const MatchScene& scene) : PitchPart("userarea", scene) {}

protected:
    void tick() override;
    void paint(const Painter& painter) const override;

private:
    int openFor = 0;
};

/// Where the last tap missed it.
class TapMarker : public PitchPart {
public:
    explicit TapMarker(const MatchScene& scene) : PitchPart("userareaTar", scene) {}

protected:
    void tick() override;
    void paintAbout(const Painter& painter) const override;
};

/// The time that is left, over the player or over the marker.
class AimTimer : public PitchPart {
public:
    explicit AimTimer(const MatchScene& scene) : PitchPart("animUserTimer", scene) {}

protected:
    void tick() override;
    void paintAbout(const Painter& painter) const override;

private:
    double framesLeft = 0;
};

}  // namespace boots
