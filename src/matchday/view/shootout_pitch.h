#pragma once

#include "engine/penalty_shootout.h"
#include "widgets/confetti.h"

namespace boots {

/// The shoot-out from behind the taker: the run-up, the dive, the ball and what both make of it.
///
/// A kick is decided only as the ball arrives, so every one is aimed just inside a post. From there it can
/// still go in or stay out, whichever way the keeper has gone.
class ShootoutPitch : public Node {
public:
    struct Team {
        int kit;
        PlayerCode keeper;
    };

    /// The shoot-out and `decoration` must outlive it.
    ShootoutPitch(std::string name, const Rect& box, const PenaltyShootout& shootout,
                  const PerSide<Team>& teams, Random& decoration);

    /// Catches up with the shoot-out, which has moved on by a frame.
    void follow();

protected:
    void paint(const Painter& painter) const override;

private:
    /// How one kick is acted out.
    struct Take {
        int kick = 0;
        int time = 0;  ///< ticks since the ball arrived; negative until then
        Point aim;
        int dive = 1;  ///< the keeper's way: -1 left, +1 right
    };

    void stageKick(int index);
    const PenaltyKick& kick() const { return shootout.kicks()[take.kick]; }
    bool hasScored() const { return kick().state == KickState::Scored; }
    bool guessedRight() const;
    Point ballPlace() const;

    void paintStands(const Painter& painter) const;
    void paintKeeper(const Painter& painter) const;
    void paintBall(const Painter& painter) const;
    void paintTaker(const Painter& painter) const;
    void paintVerdict(const Painter& painter) const;

    const PenaltyShootout& shootout;
    PerSide<Team> teams;
    Random& decoration;
    Take take;
    Confetti& confetti = add<Confetti>("", area(), decoration);
};

}  // namespace boots
