#pragma once

#include "engine/match_state.h"

namespace boots {

/// How often the user presses Shoot. He presses whether or not play runs.
struct ShootRhythm {
    int every = 0;      ///< frames between presses; 0 for none
    int atRestart = 0;  ///< presses, 4 frames apart, from the frame after play restarts
};

/// Presses Shoot to a rhythm, and counts side A's goals that no second player touched after the kick-off.
class ShootPresser {
public:
    explicit ShootPresser(ShootRhythm rhythm) : rhythm(rhythm) {}

    /// Before each frame of the match: whether to press now.
    bool pressesNow() const;

    /// After each frame. `ran`: play was running as it began.
    void watch(const MatchState& match, bool ran);

    /// A period begins.
    void kickOff();

    int kickOffGoals() const { return goals; }

private:
    void forgetTouches();

    ShootRhythm rhythm;
    int frames = 0;        ///< watched so far
    int sinceRestart = 0;  ///< frames since play last ran again after a banner or a period's start
    bool heldByBanner = false;
    bool goalShown = false;
    const PlayerRecord* kickOffTaker = nullptr;  ///< the first to touch the ball after the last kick-off
    bool passedOn = false;                       ///< and someone else has touched it since
    int goals = 0;
};

}  // namespace boots
