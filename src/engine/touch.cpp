#include "engine/touch.h"

#include <algorithm>
#include <utility>

namespace boots {
namespace {

struct Play : Touch {
    using Touch::Touch;

    void run() {
        match.animOffside.reset();
        team.lastOnBall = match.actingPlayer().code;
        if (isWithin(ball, {}, 2)) kickOff();
        if (match.balSpd > match.divisor(25) && isUnderBall()) trapSlowBall();
        if (isKeeper() && isUnderBall()) gather();
        if (match.ballBox().overlaps(match.targetBox())) {
            receive();
        } else {
            intercept(*this);
        }
        keepInPlay();
        if (isLongKick()) holdBack();
    }

    bool isUnderBall() const { return match.ballPicture().overlaps(figureAt(player)) && isOnTarget(); }

    void keepInPlay() { tar.y = std::clamp(tar.y, -kTouchline, kTouchline); }

    void kickOff() {
        setSlowness(11);
        player.x += 20 * F;
        match.contol.reset();
        tar = team.figures[match.kickOffReceiver] + Point{30.0 * F, 10.0 * fldlr};
    }

    void trapSlowBall() {
        setSlowness(14);
        tar = {ball.x + 3 * signIf(tar.x > ball.x), ball.y};
    }

    void gather() {
        setSlowness(15);
        ball = tar = player;
    }

    /// The ball has arrived.
    void receive() {
        match.cornerLstTouch = side;
        match.shting = match.clearing = false;
        for (TeamState& each : match.teams) each.posHelp = false;
        shield();
        if (playsAtOnce()) match.contol = side;
        if (!match.contol) {
            firstTouch();
        } else if (match.contol == side) {
            playOn();
        } else {
            tackle();
        }
    }

    /// Only the computer's players shield the ball, and only in a match that the user is playing in.
    void shield() {
        if (match.random.below(10) <= 3 || !match.userOnField || match.isUserControl) return;
        tar = {player.x - opsfw * (2.5 * T + 10), player.y - backlr * (3 * T + 20) - opslr * 20};
    }

    /// He needs no touch to settle the ball in front of either goal, nor when it runs well for him.
    bool playsAtOnce() {
        const bool oneTouch = match.random.below(150) < static_cast<int>(5 + pas) && isBallAhead();
        const bool closeRange = !crsAreaY && (F * tar.x > 430 || isInCrossGrid());
        return F * tar.x < -400 || closeRange || oneTouch;
    }

    void firstTouch() {
        match.contol = side;
        match.animShouting.reset();
        switch (actArea) {
            case Pressure::None:
                playTo(3 * T + 20, lgshtarea ? -fldlr * (3 * T + 20) : tarlr * (3 * T + 10));
                setSlowness(15);
                break;
            case Pressure::InFront:
                playTo(-(2 * T + 10), -fldlr * (3 * T + 20));
                if (isCutOffInside()) playTo(-(1.5 * T + 20), -backlr * (2 * T + 30));
                if (isKeeper()) tar.x = player.x + F * (3 * T + 20);
                break;
            case Pressure::AtSide: playTo(3 * T + 10, -opslr * (3 * T + 20)); break;
        }
    }

    void playOn() {
        match.isCrossing = false;
        match.animShouting.reset();
        if (match.userOnField && match.isUserControl) {
            beginBallPlay(match);
        } else {
            decide(*this);
        }
        scareOpponent();
        if (match.balSpd < match.divisor(20)) callForSupport();
    }

    /// An opponent at his back flinches when the ball is turned that way.
    void scareOpponent() {
        Point& opponent = match.opponent();
        const auto isBehind = [this](Point point) { return F * point.x < F * player.x; };
        if (isWithin(opponent, player, 200) && isBehind(tar) && isBehind(opponent)) {
            opponent = opponent + Point{10.0 * opsfw, 10.0 * opslr};
        }
    }

    void callForSupport() {
        for (const Side each : kSides) {
            const bool lastMan = each == side && behind < 2 && !isBallAhead();
            if (lastMan || direction(each) * ball.x < -400 || match.isOffside)
                match.teams[each].posHelp = true;
        }
    }

    void tackle() {
        match.paser.reset();
        ++match.chaserRecord(other(side)).matchStats.failRunning;
        match.contol.reset();
        match.kepjump = 0;
        ++stats.tackles;
    }

    bool isLongKick() const {
        return match.shting || match.isCrossing || match.clearing || match.balSpd > match.divisor(24) ||
               std::abs(tar.x - player.x) > 150 || std::abs(tar.y - player.y) > 250;
    }

    /// He does not run after his own long kick.
    void holdBack() {
        if (!team.stander) team.stander = team.chaser;
        match.standerTime = match.clok + 2;
    }
};

}  // namespace

void hitbal(MatchState& match) {
    Play(match).run();
}

void countShot(MatchState& match, int kepjump) {
    match.shting = true;
    match.kepjump = kepjump;
    creditShot(match, match.actingPlayer());
    match.flight.isShot = true;
}

/// In his count and his side's; and the last shooter has any goal that follows.
void creditShot(MatchState& match, Credit shooter) {
    match.shter = shooter;
    ++match.ply[shooter.code].matchStats.shots;
    ++match.teams[shooter.side].shtboard;
}

void countPass(MatchState& match) {
    match.flight.isPass = true;
    match.flight.passerBefore = std::exchange(match.paser, match.actingPlayer());
    ++match.toucher().matchStats.passes;
}

/// One kick counts once: a pass that becomes a shot is no longer a pass, and the pass that reached its kicker
/// has the assist again.
void turnIntoShot(MatchState& match) {
    Flight& flight = match.flight;
    if (!flight.kicker || flight.isShot) return;
    if (flight.isPass) {
        --match.ply[flight.kicker->code].matchStats.passes;
        if (match.paser == flight.kicker) match.paser = flight.passerBefore;
        flight.isPass = false;
    }
    creditShot(match, *flight.kicker);
    flight.isShot = true;
}

}  // namespace boots
