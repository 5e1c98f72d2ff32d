#pragma once

#include "engine/abilities.h"
#include "engine/steps.h"

namespace boots {

/// What sets one kind of shot apart as it leaves the foot.
struct ShotStart {
    ShotKind kind;
    int kepjump;
    int bubbleGap;  ///< how far behind the ball the bubble goes up
};

/// One touch of the ball: all that the player knows and can do, and the moves that his choices share.
struct Touch : Situation, TouchAbilities {
    explicit Touch(MatchState& match)
        : Situation(match.situation),
          TouchAbilities(touchAbilities(match)),
          match(match),
          team(match.teams[side]),
          player(match.acting()),
          ball(match.bal),
          tar(match.tar),
          stats(match.toucher().matchStats),
          F(direction(side)),
          T(15 - drb),
          numRand(match.numRand) {}

    MatchState& match;
    TeamState& team;
    Point& player;
    Point& ball;
    Point& tar;
    MatchStats& stats;
    int F;  ///< forward: the way along x in which he attacks
    int T;  ///< the length of his touch: 5 for the best dribbler, 14 for the worst
    int numRand;

    bool isKeeper() const { return match.clos == kKeeper; }
    bool isPressed() const { return actArea != Pressure::None; }
    bool isBallAhead() const { return closfw == F; }
    bool isWide() const { return std::abs(ball.y) > 90; }
    bool isInCrossGrid() const { return hitCrossGrid && hitCrossGrid->overlaps(match.ballBox()); }
    bool isOnTarget() const { return figureAt(player).overlaps(match.targetBox()); }

    /// An opponent at his back stands where a turn infield would take him.
    bool isCutOffInside() const { return backlr != 0 && backlr != fldlr; }

    void setSlowness(double slowness) { match.balSpd = match.divisor(slowness); }

    /// Sends the ball to a point measured from him: towards the goal that he attacks, and down the screen.
    void playTo(double ahead, double down) { tar = {player.x + F * ahead, player.y + down}; }

    void startShot(const ShotStart& shot) {
        match.contol.reset();
        countShot(match, shot.kepjump);
        match.animShouting = {shot.kind, {ball.x - F * shot.bubbleGap, ball.y}};
        match.cues.play(Sound::sndKick);
    }

    void startPass() {
        match.contol.reset();
        countPass(match);
        match.cues.play(Sound::sndKick);
    }
};

/// decisions.cpp: what the computer does with a ball under control.
void decide(const Touch& touch);

/// interception.cpp: what becomes of a ball that is met before it has arrived.
void intercept(const Touch& touch);

}  // namespace boots
