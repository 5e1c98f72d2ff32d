#pragma once

#include <array>
#include <string>

#include "base/random.h"
#include "data/side.h"
#include "data/team.h"

namespace boots {

/// Numbered as the kick markers' pictures are.
enum class KickState { BeingTaken = 1, Scored = 2, Missed = 3, NotTaken = 5 };

struct PenaltyKick {
    Side side;
    PlayerCode kicker;
    int announcedAt;  ///< frames of the shoot-out
    int decidedAt;
    KickState state = KickState::NotTaken;
};

/// Up to five kicks a side, which play by themselves and never end level.
class PenaltyShootout {
public:
    static constexpr int kKicksASide = 5;
    static constexpr int kKicks = 2 * kKicksASide;
    static constexpr int kClosingFrame = 700;  ///< where an early end jumps to
    static constexpr int kEndFrame = 705;

    PenaltyShootout(const TeamRecord& atm, const TeamRecord& btm, const PlayerTable& ply, Random& random);

    /// Moves on by a frame. True when a goal goes in on it, which is the cue for the cheer.
    bool tick();

    int currentFrame() const { return frame; }

    /// In the order in which they are taken: side A's first, side B's first, and so on.
    const std::array<PenaltyKick, kKicks>& kicks() const { return kicks_; }

    /// "J. Marlow shoot...", then "J. Marlow goal!" or "J. Marlow miss"; empty before his turn.
    std::string kickerLine(const PenaltyKick& kick) const;

    /// The goals so far.
    PerSide<int> penScore() const { return penScore_; }

    /// Only now is there a result, and a way on.
    bool isOver() const { return frame == kEndFrame; }

    /// "You Win!" or "You Lose"; empty until it is over.
    std::string resultLine() const;

private:
    bool goesIn(int kick);
    bool isDecidedAfter(int kick) const;

    const PlayerTable& ply;
    Random& random;
    std::array<PenaltyKick, kKicks> kicks_{};
    PerSide<int> penScore_;
    int next = 0;  ///< the kick that is awaited
    int frame = 1;
};

}  // namespace boots
