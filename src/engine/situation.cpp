/*
 * Reads the pitch at a touch and writes the findings into match.situation, which outlives the
 * call: the offside check and the free-kick wall use them later. A short-lived Analysis does the
 * reading from the acting player's place, the ball, both elevens and the player's abilities.
 * Bearings come first, because the pass box, the zones and the shot bias are worked out from those
 * signs. Once the reading is done, offside and freezing are lifted and chasers may lose pace.
 */
#include "engine/situation.h"

#include "engine/abilities.h"
#include "engine/steps.h"

namespace boots {
namespace {

/// Keeps something that reaches `half` to either side within ±limit. If it cannot fit, the low end holds.
double heldInside(double centre, double half, double limit) {
    // With limit 550 and half 100, a centre of 500 is pulled back to 450. With half 600 the result
    // is 50, so the low edge sits at -550 and the high edge overshoots to 650.
    return std::max(std::min(centre, limit - half), half - limit);
}

/// The acting player looks up.
class Analysis {
public:
    explicit Analysis(MatchState& match)
        : match(match),
          now(match.situation),
          ability(touchAbilities(match)),
          forward(direction(match.facing)),
          ball(match.bal),
          player(match.acting()),
          opponent(match.opponent()),
          mates(match.teams[match.facing].figures),
          rivals(match.teams[other(match.facing)].figures) {}

    void run() {
        now.side = match.facing;
        takeBearings();
        countPlayers();
        // passBox() reads now.actArea, which feelPressure() overwrites, so swapping these two
        // calls would change the size of the box.
        findPassTarget();  // by the pressure of the touch before
        feelPressure();
        findZones();
        weighShot();
    }

private:
    void takeBearings() {
        now.closfw = signIf(ball.x > player.x);
        now.closlr = signIf(ball.y > player.y);
        now.fldlr = signIf(ball.y > 0);
        now.opsfw = signIf(ball.x < opponent.x);
        now.opslr = signIf(ball.y < opponent.y);
        now.tarlr = signIf(match.tar.y > player.y);
        now.keplr = signIf(rivals[kKeeper].y > 0);
        now.crsAreaY = std::abs(ball.y) > 150;
        now.widerAreaY = std::abs(ball.y) > 280;
    }

    /// By the side in control. With a loose ball it is side B's players in the box that are counted.
    void countPlayers() {
        const Side holders = match.contol.value_or(Side::B);
        const int way = direction(holders);
        now.behind = now.behindx = now.intoTheBox = 0;
        for (int number = kKeeper; number <= kStarters; ++number) {
            const double x = way * match.teams[holders].figures[number].x;
            if (number >= 6 && x > 300) ++now.intoTheBox;
            // With a loose ball both counts below stay 0. A player exactly level with the ball is
            // in neither, as both comparisons are strict.
            if (!match.contol) continue;
            if (x < way * ball.x) ++now.behind;
            if (way * match.teams[other(holders)].figures[number].x > way * ball.x) ++now.behindx;
        }
    }

    /// How far below the player the middle of the pass box lies.
    int passBoxDrop() const {
        const int lateral = match.aTacticNumArray.lateral;
        // closfw is a pitch direction, so it is compared with the holders' own: side B in control
        // (-1) with the ball at a greater x (+1) is facing its own goal. A loose ball takes the
        // other branch.
        const bool facingOwnGoal = match.contol && direction(*match.contol) == -now.closfw;
        if (facingOwnGoal) {
            return now.crsAreaY ? -30 * now.fldlr + 10 * lateral - 10 + 10 * now.tarlr
                                : -10 * now.fldlr + 20 * lateral - 10 + 20 * now.tarlr;
        }
        return now.crsAreaY ? 20 * now.fldlr + 40 * lateral + 20 * now.tarlr
                            : 80 * now.fldlr + 60 * lateral - 20 + 20 * now.tarlr;
    }

    Rect passBox() const {
        const PassingVector& style = match.aTacticNumArray;
        // For pas 5 the length is 145 unpressed and 155 under pressure, giving scales of 1.45 and
        // 1.55 at a neutral style.
        const double length = now.actArea == Pressure::None ? 70 + 15 * ability.pas : 60 + 19 * ability.pas;
        const double scaleX = std::abs((length + 20 * style.length) / 100);
        const double scaleY = std::abs((90 + 4 * ability.pas) / 100);
        // For side A the box's middle lies 150 ahead when the ball is in front of him, but 10
        // behind him when it is not.
        const double x = player.x + 70 * forward + 80 * now.closfw + 20 * style.lateral;
        const Point centre{heldInside(x, box::pass.right() * scaleX, 550),
                           heldInside(player.y + passBoxDrop(), box::pass.bottom() * scaleY, 400)};
        return placed(box::pass, centre, scaleX, scaleY);
    }

    /// The highest number in the pass box who is not standing next to him.
    void findPassTarget() {
        const Rect pasarea = passBox();
        now.pasto = match.clos;
        now.hasPassTarget = false;
        for (int number = kStarters; number >= kKeeper && !now.hasPassTarget; --number) {
            const Point mate = mates[number];
            // Distance on one axis is enough: a mate 120 ahead and level counts, one 100 ahead and
            // 60 across does not.
            const bool farEnough = std::abs(mate.x - player.x) > 110 || std::abs(mate.y - player.y) > 70;
            if (!farEnough || !pasarea.overlaps(figureAt(mate))) continue;
            now.pasto = number;
            now.hasPassTarget = true;
        }
        now.paslr = signIf(mates[now.pasto].y > player.y);
    }

    Pressure pressureFrom(Point rival) const {
        return std::abs(rival.y - ball.y) < 22 ? Pressure::InFront : Pressure::AtSide;
    }

    /// Of several opponents the lowest number decides.
    void feelPressure() {
        const Rect closarea = placed(box::front, player, forward);
        const Rect backarea = placed(box::back, player, forward);
        now.actArea = closarea.overlaps(figureAt(opponent)) ? pressureFrom(opponent) : Pressure::None;
        now.backlr = 0;
        // Counting down lets a lower number overwrite a higher one. The nearest opponent's verdict
        // from above stands only if no rival here is also 20 to 60 ahead of the ball.
        for (int number = kStarters; number >= kKeeper; --number) {
            const Point rival = rivals[number];
            // The negated test makes a rival level with him count as +1, unlike the other signs.
            if (backarea.overlaps(figureAt(rival))) now.backlr = -signIf(rival.y < player.y);
            if (closarea.overlaps(figureAt(rival)) && isBetween(forward * (rival.x - ball.x), 20, 60)) {
                now.actArea = pressureFrom(rival);
            }
        }
    }

    /// Long-ball football clears from far up the pitch, and so does a side B that is digging in.
    double clearanceLine() const {
        // A longBall of 0 puts the line at -250, and 1 moves it up to 150.
        if (match.facing == Side::A) return -250 + 400 * match.aTacticNumArray.longBall;
        const bool outclassed = match.strength(Side::A) - 300 > match.strength(Side::B);
        return match.bTactic == OpponentTactic::Defend || match.bTactic == OpponentTactic::Counter ||
                       outclassed
                   ? 150
                   : -250;
    }

    void findZones() {
        const double depth = forward * ball.x;
        const bool ballAhead = depth > forward * player.x + 2;
        now.kepout = std::abs(rivals[kKeeper].y) > 115 || forward * rivals[kKeeper].x < 380;
        now.shtarea = ballAhead && depth > 340 - 3 * ability.sht;
        // With sht 10 the range opens beyond depth 180, or beyond 110 when the keeper is out;
        // shtarea needs more than 310.
        now.lgshtarea = ballAhead && depth > 280 - 10 * ability.sht - (now.kepout ? 70 : 0);
        now.headerarea = depth > 300 - 10 * ability.hed;
        now.crsareaX = depth > 310 - 5 * ability.pas + 40 * now.closfw;  // closfw is not turned for side B
        now.cautionareaX = depth > 380;
        now.clrarea = depth < clearanceLine();
        now.dangerArea = forward * match.tar.x < -350 && std::abs(ball.y) < 80;
        // Cleared first so that a grid from an earlier touch cannot linger when the ball is now
        // too deep.
        now.hitCrossGrid.reset();
        if (depth > 200) {
            now.hitCrossGrid =
                placed(box::crossGrid, {425.0 * forward, 120.0 * now.fldlr}, forward, now.fldlr);
        }
    }

    void weighShot() {
        const Point chaser = match.teams[match.facing].chaserPlace();
        if (forward * ball.x > 0) {
            // The two axes are added, not taken as a straight line: 150 from the goal line and 75
            // off the middle make 225 / 15 = 15 yards.
            now.shtDist =
                static_cast<int>((std::abs(forward * kGoalLine - chaser.x) + std::abs(chaser.y)) / 15);
        }
        const bool harried =
            isBetween(forward * (opponent.x - player.x), -10, 20) && std::abs(opponent.y - player.y) < 30;
        const int mentality = match.toucher().abilities[Ability::Mentality];
        // Mentality 13 gives a pull of 1.2 and mentality 4 gives 1.7, towards the opponent's side
        // of the ball.
        now.shtbias = harried ? now.opslr * (1.2 + (13 - mentality) / 18.0) : 0;
        now.shttar = ball.y / 6;
    }

    MatchState& match;
    Situation& now;
    TouchAbilities ability;
    int forward;
    // These points are copies taken at construction, while mates and rivals refer to the live
    // figures.
    Point ball;
    Point player;
    Point opponent;
    const Eleven<Point>& mates;
    const Eleven<Point>& rivals;
};

/// Playing the ball breaks a chaser's stride, unless his Technique carries him through.
void breakStride(MatchState& match, Side side) {
    // A loose ball passes this test for both sides, so both chasers can be slowed.
    if (match.contol == other(side)) return;
    const double technique = tired(match.chaserRecord(side), Ability::Technique);
    // Technique 15 draws below 10, and only a 0 spares the pace; a higher Technique narrows the
    // draw.
    if (match.random.below(25 - technique) != 0) match.teams[side].pace /= 3;
}

}  // namespace

void define(MatchState& match) {
    Analysis(match).run();
    // The referee's slow restart runs while isOffside is set and freezes a side again, so a touch
    // has to end it.
    match.isOffside = false;
    match.freezeBoth(false);
    for (const Side side : kSides) breakStride(match, side);
}

}  // namespace boots
