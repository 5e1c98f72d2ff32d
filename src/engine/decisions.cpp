/*
 * Decides what the man on the ball does with his touch. decide builds a Decision from the Touch
 * and tries the members in kLadder from the top until one returns true. A member that accepts has
 * by then carried its choice out, setting the ball's target and often its speed, the player's
 * place and the match flags. One that declines must leave all that as it was, because the next
 * member starts from the same situation. The order of the ladder is therefore part of the rules:
 * moving a rung changes which choice wins.
 */
#include "engine/touch.h"

namespace boots {
namespace {

// One row of the shot table, which shoot turns into a target. For kShot with sht 10, acc 8,
// numRand 3 and shtbias 0, the target's x is F * (480 + 38) = F * 518 and the spread is 45 + 32 -
// 12 = 65.
struct GroundShot {
    ShotStart start;
    double slowness;
    double slownessWide;
    double power;   ///< how far beyond the goal line each point of Shoot carries it
    double spread;  ///< how far from the keeper it is aimed,
    double perAccuracy;
    double perChance;  ///< less this for each point of `numRand`
    double perBias;
    double recoil;
};

// clang-format off
constexpr GroundShot kShortShot{{ShotKind::Shot,     53, 20}, 10, 14, 1.2, 58, 1.3, 4, 10, 20};
constexpr GroundShot kShot     {{ShotKind::Shot,     70, 10}, 12, 15, 3.8, 45, 4,   4, 20, 20};
constexpr GroundShot kLongShot {{ShotKind::LongShot, 80, 10}, 14, 16, 3.8, 40, 4,   5, 20, 30};
constexpr GroundShot kLob      {{ShotKind::Lob,      80,  0}, 23, 23, 1.5, 25, 3,   7, 20, 10};
// clang-format on

struct Cross {
    double slowness;
    double depth;    ///< the x that a perfect one reaches
    double scatter;  ///< how much of the crosser's error tells
};

constexpr Cross kReverseCross{44, 345, 1};
constexpr Cross kLateCross{38, 395, 0.8};
constexpr Cross kFarPostCross{34, 425, 0.6};

/// Each decision either turns the situation down or is carried out, and says which.
struct Decision : Touch {
    bool cutBack() {
        if (!isInCrossGrid()) return false;
        playTo(-(2 * T + 20), -fldlr * (2 * T + 40 + 0.15 * teh));
        return true;
    }

    bool shortShot() { return !crsAreaY && (cautionareaX || (shtarea && behindx <= 2)) && shoot(kShortShot); }

    bool shot() { return shtarea && !crsAreaY && isBallAhead() && isPressed() && shoot(kShot); }

    bool longShot() {
        return lgshtarea && isBallAhead() && !kepout && !crsAreaY && behind <= 9 && behindx >= 2 &&
               shoot(kLongShot);
    }

    // longShot insists that kepout is false and this that it is true, so the two can't both suit
    // one touch.
    bool lob() { return lgshtarea && isBallAhead() && kepout && shoot(kLob); }

    bool shoot(const GroundShot& kind) {
        startShot(kind.start);
        setSlowness(isWide() ? kind.slownessWide : kind.slowness);
        const double spread =
            kind.spread + kind.perAccuracy * acc - kind.perChance * numRand + kind.perBias * shtbias;
        tar = {F * (480 + kind.power * sht), -shttar - keplr * spread};
        // The target lies at F times a positive x, so taking off recoil * F sets the shooter back
        // from the goal he aims at.
        player = player - Point{kind.recoil * F, 10 * shtbias};
        return true;
    }

    // turnBack accepts without a test, so once both areas match, the touch ends here and no rung
    // further down is tried.
    bool wingPlay() { return crsareaX && crsAreaY && (runInside() || backInside() || cross() || turnBack()); }

    bool runInside() {
        if (isPressed() || cautionareaX) return false;
        player.y -= 3 * fldlr;
        playTo(2.5 * T + 40 + 1.5 * rsp + spd, -fldlr * (2 * T + 30));
        return true;
    }

    bool backInside() {
        // Two separate reasons to come back inside: too few men in the box while there is still
        // room before x = 440, or an opponent in front with the way on closed.
        const bool nobodyToFind = intoTheBox <= 1 && std::abs(ball.x) < 440;
        const bool shutOut = actArea == Pressure::InFront && (cautionareaX || !isCutOffInside());
        if (!nobodyToFind && !shutOut) return false;
        player.y -= 3 * fldlr;
        playTo(-(2 * T + 10), -fldlr * (2 * T + 40 + 1.5 * teh));
        return true;
    }

    bool cross() {
        const bool itIsTime = cautionareaX || widerAreaY || isPressed() || behind <= 8 || backlr != 0;
        // With fot at 0 either wing suits him. A corner skips the foot test altogether, as the
        // condition below lets match.isCorner through by itself.
        const bool goodFoot = fot == 0 || fldlr == fot * F;
        const bool turnedOntoGoodFoot = fldlr == -fot * F && !isBallAhead();
        if (!(goodFoot && itIsTime) && !turnedOntoGoodFoot && !match.isCorner) return false;
        const Cross& natural = behind >= 9 ? kLateCross : kFarPostCross;
        // The || binds before the ?:, so a man with fot 0 gets kReverseCross too, whichever way he
        // faces. The others choose by behind: 9 or more gives the late cross.
        swingIn(turnedOntoGoodFoot || fot == 0 ? kReverseCross : natural);
        return true;
    }

    void swingIn(const Cross& kind) {
        startPass();
        match.isCrossing = true;
        // Ends the exemption that cross grants to a corner, so that the next touch is judged on
        // foot and timing again.
        match.isCorner.reset();
        // The cast drops the fraction: acc 9 gives 9 / 1.7 = 5.29, hence a curve of 5 with the
        // sign of closfw.
        match.curvedirection = closfw * static_cast<int>(acc / 1.7);
        setSlowness(kind.slowness);
        // The error shrinks as pas nears 12. For kLateCross with pas 8, acc 8 and numRand 2, x is
        // F * (395 - 0.8 * 2 * 4) = F * 388.6, and y is fldlr * (30 - 2 - 120) = -92 * fldlr,
        // across the middle from the crosser.
        tar = {F * (kind.depth - kind.scatter * numRand * (12 - pas)),
               fldlr * (30 - numRand - 12 * (2 + acc))};
        player.y += 30 * fldlr;
        ball.y -= 5 * fldlr;
    }

    bool turnBack() {
        const double infield = -fldlr * (1.5 * T + 20);
        playTo(-(2 * T + 20), infield);
        if (isCutOffInside() && !isKeeper()) playTo(-(T + 20), -backlr * (2 * T + 30));
        // Comes last so that it overrules both calls of playTo: by the touchline, or against a
        // keeper, he heads infield whatever backlr says.
        if (widerAreaY || match.ops == kKeeper) tar.y = player.y + infield;
        return true;
    }

    // Three situations call for it: the danger area by itself, pressure in clrarea with behind at
    // 5 or less, or no pass to give deep in his own half.
    bool clearance() {
        const bool pinned = clrarea && isPressed() && behind <= 5;
        const bool stranded = !hasPassTarget && behind <= 2 && F * ball.x <= -100;
        if (!dangerArea && !pinned && !stranded) return false;
        ++stats.clearances;
        match.clearing = true;
        setSlowness(38);
        player = player - Point{5.0 * F, 15.0 * tarlr};
        match.cues.play(Sound::sndKick);
        offside(match);
        playTo(19 * sht + 220, clearanceDrop());
        return true;
    }

    double clearanceDrop() const {
        // With sht 8 and numRand 2 the width is 80 + 90 + 16 = 186. Under pressure it is laid off
        // against the sign of opslr, and otherwise by fldlr or closlr; the lateral tactic then
        // shifts the result.
        const double width = 8 * (2 + sht) + 90 + 8 * numRand;
        const int style = (crsAreaY ? 40 : 60) * match.aTacticNumArray.lateral;
        if (isPressed()) return -opslr * width + style + 40 * tarlr;
        return crsAreaY ? -fldlr * width + style + 40 * tarlr : closlr * width + style + 20 * tarlr;
    }

    bool turnInside() {
        // wingPlay has already taken the touches that have both crsareaX and crsAreaY, so what
        // arrives here with crsAreaY lies outside crsareaX.
        if (!isPressed() || isBallAhead() || hasPassTarget || !crsAreaY || std::abs(ball.x) <= 20)
            return false;
        setSlowness(15);
        playTo(-(2 * T + 20), -fldlr * (2 * T + 20));
        turnAwayFromBack();
        return true;
    }

    // Replaces just the y of the target, so it must follow playTo, which would overwrite it.
    void turnAwayFromBack() {
        if (isCutOffInside() && !widerAreaY) tar.y = player.y - backlr * (2 * T + 30);
    }

    Point receiver() const { return team.figures[pasto]; }

    /// The more accurate the passer, the more he weights the ball and leads his man.
    int pslongdist(double gap) const { return static_cast<int>(std::abs(gap) / (0.4 * (13 - acc))); }

    void pass(double slowness, int weight, double lead) {
        // The weight is added after divisor has turned slowness into a speed, so a longer gap
        // gives a faster ball.
        match.balSpd = match.divisor(slowness) + weight;
        startPass();
        tar = receiver() + Point{F * lead, 3.0 * paslr};
    }

    bool passBack() {
        const Point gap = receiver() - player;
        if (behindx < 3 || !isPressed() || !hasPassTarget || clrarea || (crsAreaY && shtarea)) return false;
        if (isBallAhead() || std::abs(gap.x) <= 10) return false;
        pass(10, pslongdist(gap.y) / 35, gap.x > 0 ? 8 : 3);
        return true;
    }

    bool forwardPass() {
        // Under pressure the draw is skipped. Left alone, he keeps the ball on a draw below 2, and
        // since a higher teh narrows the draw, a man with more of it holds on more often.
        if (!hasPassTarget || (!isPressed() && match.random.below(10 - teh) < 2)) return false;
        const double gap = receiver().x - player.x;
        if (F * receiver().x <= F * team.chaserPlace().x || std::abs(gap) <= 30) return false;
        offside(match);
        // For a gap of 120 and acc 8, pslongdist gives 120 / (0.4 * 5) = 60. That adds 60 / 30 = 2
        // to the speed, in whole numbers, and leads the receiver by 19.8.
        pass(11, pslongdist(gap) / 30, 0.33 * pslongdist(gap));
        return true;
    }

    bool longRun() {
        if (isPressed() || clrarea || std::abs(ball.x) >= 380 || shtarea || !isBallAhead()) return false;
        setSlowness(15);
        playTo(3 * T + 50 + 2 * rsp + 1.3 * spd + (widerAreaY ? 30 : 0),
               crsAreaY ? -fldlr * (T + 20) : -opslr * (T + 10));
        return true;
    }

    bool sideRun() {
        if (actArea != Pressure::AtSide || isBallAhead() || widerAreaY || shtarea) return false;
        playTo(1.5 * T + 15, -opslr * (2.5 * T + 30 + 0.15 * teh));
        return true;
    }

    // sideRun has the same pressure but wants the ball not ahead, so isBallAhead decides between
    // the two.
    bool forwardDribble() {
        return actArea == Pressure::AtSide && isBallAhead() && !widerAreaY && dribble(3 * T + 20 + rsp);
    }

    bool dribble(double length) {
        setSlowness(15);
        playTo(length + match.random.below(20), -opslr * (2 * T + 20 + 0.15 * teh));
        return true;
    }

    bool runBack() {
        const bool facedUp = actArea == Pressure::InFront && !shtarea && isBallAhead() && !clrarea;
        if (!facedUp && !(isPressed() && widerAreaY)) return false;
        setSlowness(18);
        // backlr may be 0, which would leave him no sideways movement, so opslr stands in for it.
        playTo(-(1.5 * T + 20), -(backlr != 0 ? backlr : opslr) * (T + 15));
        turnAwayFromBack();
        if (widerAreaY) tar.y = player.y - fldlr * (1.5 * T + 15);
        return true;
    }

    bool fallbackRun() {
        // Takes whatever unpressed touches have come this far, which leaves the last two rungs
        // with pressed men.
        if (isPressed()) return false;
        setSlowness(15);
        const bool cutsIn = lgshtarea && (widerAreaY || behind >= 8);
        playTo(1.5 * T + 40 + rsp + spd + (widerAreaY ? 20 : 0),
               cutsIn ? -fldlr * (2 * T + 10) : -opslr * (2 * T + 20));
        return true;
    }

    bool fallbackDribble() { return actArea == Pressure::AtSide && dribble(2 * T + 20); }

    /// Never by the touchline, where he would have run back.
    bool fallbackTurn() {
        setSlowness(15);
        playTo(-(1.5 * T + 30), -fldlr * (1.5 * T + 30));
        turnAwayFromBack();
        return true;
    }
};

/// The first that suits is the one that he takes.
constexpr std::array kLadder{
    &Decision::cutBack,         &Decision::shortShot,    &Decision::shot,
    &Decision::longShot,        &Decision::lob,          &Decision::wingPlay,
    &Decision::clearance,       &Decision::turnInside,   &Decision::passBack,
    &Decision::forwardPass,     &Decision::longRun,      &Decision::sideRun,
    &Decision::forwardDribble,  &Decision::runBack,      &Decision::fallbackRun,
    &Decision::fallbackDribble, &Decision::fallbackTurn,
};

}  // namespace

void decide(const Touch& touch) {
    Decision decision{touch};
    // The loop can't run out without a decision, because fallbackTurn at the bottom accepts
    // unconditionally. A rung added after it would never be tried.
    for (const auto rung : kLadder) {
        if ((decision.*rung)()) return;
    }
}

}  // namespace boots
