/*
 * Settles what a man does to a ball that is in flight towards or past him. intercept copies the
 * Touch and run takes the steps in a fixed order: a first-time strike, a block, a keeper's save,
 * then the end of a cross. They speak to one another through the match: winBall sets contol and
 * clears shting, and the later tests read both.
 */
#include "engine/touch.h"

namespace boots {
namespace {

/// Each step works on what the one before has left, so a man can block his own header.
struct Interception : Touch {
    void run() {
        if (canVolley() || canHead()) strike();
        if (blocks()) block();
        if (isKeeper() && !match.contol && match.shting) save();
        if (match.isCrossing && (match.ballPicture().overlaps(match.targetBox()) || isOnTarget())) {
            // Once the cross has arrived it is slowed and its flag cleared, after which canHead
            // refuses it.
            setSlowness(15);
            match.isCrossing = false;
        }
        if (match.shting || match.isCrossing) team.pace = 0;
    }

    bool canVolley() const {
        return F * ball.x > F * player.x + 2 && !match.clearing && !isInCrossGrid() && cautionareaX &&
               !crsAreaY;
    }

    bool canHead() const {
        // With hed 7 he reaches a ball up to 1.5 + 1 = 2.5 high. The 7.0 keeps the fraction that
        // whole numbers would lose.
        return match.isCrossing && !match.contol && headerarea && !crsAreaY &&
               match.ballHeight <= 1.5 + hed / 7.0;
    }

    void strike() {
        // A man let in by canVolley is inside cautionareaX, so he can't head it; only one who came
        // through canHead may do either.
        if (match.ballHeight >= 1.1 && !cautionareaX && std::abs(ball.y) < 90) {
            header();
        } else {
            volley();
        }
        match.cornerLstTouch = side;
        match.isCrossing = false;
        player.y -= 5 * tarlr + 5 * shtbias;
    }

    void header() {
        startShot({ShotKind::Header, 70, 0});
        setSlowness(15);
        player.x -= 10 * F;
        tar = {F * (470 + sht), -shttar + tarlr * (3 * acc + 50 - 3 * numRand + 40 * shtbias)};
    }

    void volley() {
        startShot({ShotKind::Volley, 80, 10});
        setSlowness(isWide() ? 16 : 14);
        player.x -= 20 * F;
        tar = {F * (480 + 2 * sht), -shttar + tarlr * (3 * acc + 40 - 4 * numRand + 25 * shtbias)};
    }

    bool blocks() {
        if (shtarea || match.contol || isKeeper() || match.ballHeight > 1.4 + hed / 6.0) return false;
        // A draw from 5 inside clrarea and from 40 elsewhere, so blocks come far more often near
        // his own goal.
        return match.random.below(clrarea ? 5 : 40) == 0;
    }

    void winBall() {
        match.cornerLstTouch = match.contol = side;
        match.shting = false;
        ++stats.tackles;
    }

    void block() {
        winBall();
        player.x -= 5 * F;
        match.animShouting.reset();
        // Near the touchline or the halfway line he wins the ball but leaves its speed and target
        // as they were.
        if (std::abs(ball.y) >= 250 || std::abs(ball.x) <= 20) return;
        setSlowness(26);
        tar = deflection();
    }

    Point deflection() const {
        const double far = 4 * tck + 70 + 4 * numRand;
        if (std::abs(ball.y) > 110 && match.isCrossing && match.ballHeight > 1) {
            return player + Point{closfw * (3 * tck + 2 * drb + 50 + 3 * numRand), fldlr * far};
        }
        // Unpressed, he lets the ball run on from its old target; pressed, he plays it from where
        // he stands.
        if (!isPressed()) return {tar.x + F * (3 * tck + 50 + 3 * numRand), player.y - opslr * far};
        const int way = dangerArea ? F : opsfw;
        return player + Point{way * (3 * tck + 40 + 3 * numRand), -opslr * (3 * tck + 70 + 3 * numRand)};
    }

    void save() {
        winBall();
        match.isCrossing = false;
        setSlowness(33);
        // keeper takes one off per call, so 26 calls pass before this is down to 25 and he may
        // narrow the angle again.
        match.kepjump = 51;
        match.cues.play(Sound::sndShouting);
        const double hands = kep * kep;
        if (match.random.below(4) == 0) {
            parry(opslr * (hands / 2 + 110 + 5 * numRand));
        } else if (isPressed() && std::abs(ball.y) < 50) {
            parry(-opslr * (hands / 2.5 + 100 + 5 * numRand));
        } else {
            tar.y = player.y + fldlr * (hands / 3 + 140 + 5 * numRand);  // tipped round the post
        }
        if (match.isChaserActing(side)) team.posHelp = true;
    }

    void parry(double down) {
        tar = {tar.x + F * (kep * kep / 2.5 + 40 + 5 * numRand), player.y + down};
        match.animShouting.reset();
    }
};

}  // namespace

void intercept(const Touch& touch) {
    Interception{touch}.run();
}

}  // namespace boots
