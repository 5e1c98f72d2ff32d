#pragma once

#include "engine/match_state.h"

namespace boots {

/// One match, a frame at a time. It draws nothing and plays nothing: a view reads its state, and sounds and
/// page changes leave as cues.
class MatchEngine {
public:
    /// Clears both sides' match statistics and lines them up. Play waits for resume().
    explicit MatchEngine(const MatchInputs& inputs);

    const MatchState& state() const { return match; }

    /// For setting up a position. Screens use the orders below.
    MatchState& state() { return match; }

    PerSide<int> score() const { return {{match.teams[Side::A].score, match.teams[Side::B].score}}; }

    /// "07:00", or "Ex-time" in added time.
    std::string clockText() const;

    /// One displayed frame of the engine and its banner, whichever screen is showing.
    Cues myEnterFrame();

    /// The live screen has arrived. Play runs, unless a banner section has yet to restart it.
    void resume();

    /// The live screen has left. Play, the ball and the banner stand still, and a ball-play pause is lost.
    void suspend();

    /// Ends the match where it stands.
    void giveUp();
    void endWithScore(PerSide<int> score);

    /// Lines both sides up for the next period's kick-off.
    void startupPos();

    /// Takes note of who is on the pitch now, and gives out the stars again.
    void Jersey();

    /// Two of side A's starters have exchanged lineup slots; each stays where he was standing.
    void swapFigures(int slot, int otherSlot);

    /// Aims the kick of a ball-play pause. False when the user has no player on the pitch to kick.
    bool tapPitch(Point place);

    /// Whether shoot() can act: while play runs, once in each flight that side A's player began.
    bool mayShoot() const { return match.isLive && match.isTimetick && !match.isShootSpent; }

    /// Drives the ball on towards side B's goal. While the clock stands still (a ball-play pause, a
    /// stoppage, a banner) it changes nothing, or a ball easing to a moved target would roll past frozen
    /// players into the net.
    void shoot();

    void toggleOffsideTrap();

private:
    MatchState match;
};

}  // namespace boots
