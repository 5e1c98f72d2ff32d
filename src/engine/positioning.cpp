/*
 * Moves the players who are off the ball by one tick, side A first and then side B. For each side
 * a short-lived Shape turns the pitch into that side's own frame, and takeTurn() gives every
 * player but the chaser a target: a formation anchor shifted by arrows and by his offset, unless
 * marking or the ball draws him elsewhere. He then takes a limited step towards it. The offsets
 * live in TeamState::tactRand, so a run or a drift set on one tick lasts until something
 * overwrites it.
 */
#include <algorithm>

#include "engine/formations.h"
#include "engine/marking.h"
#include "engine/steps.h"

namespace boots {
namespace {

constexpr double kArrowLength = 70;
constexpr double kDeadZone = 20;   ///< nobody moves on an axis for less
constexpr double kDeepest = -448;  ///< an outfield player's limit, at his own end
constexpr double kHighest = 380;   ///< and at the other
constexpr double kKeeperLine = -445;

bool isAttacking(const MatchState& match, Side side) {
    // While isOffside is set, the frozen side counts as defending wherever the ball is.
    const Side waiting = match.teams[Side::A].isFreezed ? Side::A : Side::B;
    if (match.isOffside && side == waiting && match.teams[side].isFreezed) return false;
    // In the middle the acting side attacks; deep in one half, the ball's place decides. At x =
    // -300 side B attacks even if side A is acting, and at exactly 250 both sides defend.
    return std::abs(match.bal.x) < 250 ? match.facing == side : direction(side) * match.bal.x > 250;
}

/// One player's turn. Places are in his side's own frame.
struct Runner {
    int number;
    const PlayerRecord& player;
    Point place;
    // Refers into tactRand, so writes outlive the turn, whereas `place` is a copy that takeTurn()
    // must write back.
    Point& offset;
    double fatigue;
    int spirit;  ///< what his Mentality gives him, on a few ticks late in the match

    double effective(Ability ability) const {
        // Ability 8 at stamina 40 loses 60 / 15 = 4 and counts as 4. A spirit of 162 would add 9.
        // The floor of 1 keeps an exhausted player moving.
        const double lift = spirit == 0 ? 0 : spirit / 18.0;
        return std::max(1.0, player.abilities[ability] - fatigue + lift);
    }
};

/// One side's movement off the ball for one tick, worked out in the side's own frame.
class Shape {
public:
    Shape(MatchState& match, Side side)
        : match(match),
          side(side),
          forward(direction(side)),
          team(match.teams[side]),
          rivals(match.teams[other(side)]),
          roles(tacticsPosition(match.formation(side))),
          arrows(match.arrows(side)),
          marking(manMarking(match, side)),
          ball(match.bal * forward),
          attacking(isAttacking(match, side)),
          isDriftTick(match.clock % 30 == 0),
          isLateTick(match.clock % 50 == 0 && match.clok > 66) {}

    void move() {
        for (int number = kKeeper; number <= kStarters; ++number) {
            // Asked for the chaser too, although he takes no turn here, because it also sets his
            // badge.
            const int spirit = isLateTick ? summonSpirit(number) : 0;
            if (number != team.chaser) takeTurn(number, spirit);
        }
        // Repeated after the turns, since a keeper who is the chaser skipped takeTurn() and a step
        // back may have carried any other past the line.
        double& keeperX = team.figures[kKeeper].x;
        keeperX = forward * std::max(forward * keeperX, kKeeperLine);
        if (match.clok >= match.standerTime) team.stander.reset();
    }

private:
    /// The stronger his Mentality, the earlier a player rises to a match that can still be saved.
    int summonSpirit(int number) {
        const int mentality = match.record(side, number).abilities[Ability::Mentality];
        const bool inReach = team.score <= rivals.score && team.score + 2 >= rivals.score;
        // Mentality 8 gives 115 - 39 = 76, so he rises from minute 77, when level or at most two
        // goals behind. His spirit is then 128 instead of 8, a lift of about 7 instead of 0.4.
        const bool rises = inReach && 115 - 13 * (mentality - 5) < match.clok;
        team.NameAby[number] = rises ? NameBadge::Boost : NameBadge::Spent;
        return rises ? 2 * mentality * mentality : mentality;
    }

    void takeTurn(int number, int spirit) {
        const PlayerRecord& player = match.record(side, number);
        const double fatigue = (100 - player.matchStats.matchStamina) / 15;
        Runner runner{number, player, team.figures[number] * forward, team.tactRand[number], fatigue, spirit};
        // Drift comes before the target, which reads the offset. Marking then replaces the target
        // outright, whatever the formation says.
        if (isDriftTick && number != kKeeper) drift(runner);
        Point target = attacking ? attackingTarget(runner) : defendingTarget(runner);
        if (number == marking.marker) target = marking.place * forward;
        if (side == Side::A && match.isCallOffside) springTrap(runner);
        if (number == kKeeper) {
            runner.place.x = std::max(runner.place.x, kKeeperLine);
            stepAlong(runner, target.x);
        } else {
            stepOutfield(runner, target);
        }
        team.figures[number] = runner.place * forward;
    }

    /// Side B's running neither tires nor rises to the occasion.
    double movement(const Runner& runner) const {
        if (side == Side::A) return runner.effective(Ability::Movement);
        return std::max(1, runner.player.abilities[Ability::Movement]);
    }

    void drift(Runner& runner) {
        const double r1 = 1 + match.random.below(10);
        const double r2 = 1 + match.random.below(10);
        const double r3 = 1 + match.random.below(10);
        // The 1 + above keeps the divisors off zero. Movement 8 with r1 = 4, r2 = 5 and r3 = 4
        // gives x = trunc(62.5) = 62 and y = 10 - 25 = -15.
        runner.offset = {std::trunc(25 * (2 + movement(runner)) / r1), std::trunc(50 / r2 - 100 / r3)};
    }

    double arrowedX(double x, int number, bool mayAttack) const {
        const ArrowPair& pair = arrows[number - 1];
        // Both arrows together cancel out, but where attacking is not allowed such a pair still
        // pulls the player back by 70.
        return x + kArrowLength * ((pair.attack && mayAttack ? 1 : 0) - (pair.defend ? 1 : 0));
    }

    Point attackingTarget(Runner& runner) {
        if (team.posHelp) {
            // Defense 10 puts him 350 behind his anchor. This replaces the forward runs, which
            // would write to the same offset.
            runner.offset.x = -150 - 20 * runner.effective(Ability::Defense);
        } else if (ball.x > 100) {
            runForward(runner);
            runAcross(runner);
        }
        const Point anchor = roles.formationPos[runner.number].attack;
        Point target = Point{arrowedX(anchor.x, runner.number, true), anchor.y} + runner.offset;
        // Shifts the place and not the target, so this step is added to the ordinary one of the
        // same tick.
        makeSpace(runner);
        if (runner.place.y < 0 && isTargetMan(runner)) target.y = 0;
        return ball.x > 350 && rivals.posHelp ? ball : target;
    }

    /// How far the ball is out on a player's own flank: even numbers play on the left, odd on the right.
    double ballOnFlank(int number) const { return number % 2 == 0 ? -ball.y : ball.y; }

    /// Defenders join in on the ball's flank, midfielders on the far one.
    void runForward(Runner& runner) const {
        const double flank = ballOnFlank(runner.number);
        double& run = runner.offset.x;
        // A run is written only while its condition holds; afterwards the old offset stays until
        // the next drift. Number 10 with Movement 8 gets 130 + 80 = 210, and stepOutfield() caps
        // however far a target lies upfield.
        switch (runner.number) {
            case 2:
            case 3:
                if (ball.x > 200 && flank > 100 && team.score < rivals.score && match.clok > 90) {
                    run = 100 + 80 * movement(runner) + 10 * runner.spirit;
                }
                break;
            case 4:
            case 5:
                if (ball.x > 330 && flank > 120) run = 30 * movement(runner);
                break;
            case 6:
            case 7:
                if (ball.x > 270 && flank < -100) run = 100 + 25 * movement(runner) + 3 * runner.spirit;
                break;
            case 8:
            case 9:
                if (ball.x > 170 && flank < -60) run = 170 + 15 * movement(runner);
                break;
            case 10:
            case 11:
                if (ball.x > 230 && std::abs(flank) > 40) run = 130 + 10 * movement(runner);
                break;
            default: break;
        }
    }

    /// The far winger and the far forward come over to the side of the last touch.
    void runAcross(Runner& runner) const {
        // The forward factor brings fldlr into the side's own frame, where the offsets are kept.
        const int touchSide = forward * match.situation.fldlr;
        const double flank = ballOnFlank(runner.number);
        if (runner.number >= 10) {
            if (ball.x > 200 && flank < -200) runner.offset.y = 15 * (5 + movement(runner)) * touchSide;
        } else if (runner.number >= 8 && flank < -50) {
            runner.offset.y = touchSide * (80 + 17 * (7 + movement(runner)));
        }
    }

    /// A player near the ball steps away from it, or infield when it is by the touchline.
    void makeSpace(Runner& runner) const {
        const Point place = runner.place;
        if (!isBetween(place.x, ball.x - 170, ball.x + 180) || std::abs(place.y - ball.y) >= 180) return;
        const int step = static_cast<int>(2 + runner.effective(Ability::Speed) / 4);
        // The comparison is made in pitch coordinates, and the leading factor turns the step back
        // into the own frame. Speed 10 gives 4.5, cut to 4.
        if (std::abs(ball.y) < 250)
            runner.place.y += forward * step * signIf(forward * place.y > match.bal.y);
        if (std::abs(ball.y) > 250) runner.place.y -= step * signIf(ball.y > 0);
    }

    bool isTargetMan(const Runner& runner) const {
        if (runner.number < 10 || runner.player.profile.height < 185) return false;
        if (runner.number == 10 && std::abs(ball.y) >= 200) return false;
        const PlayerRecord& partner = match.record(side, runner.number == 10 ? 11 : 10);
        // The partner must be strictly shorter, so at most one of the two forwards qualifies. Body
        // 9 passes against Speed 7 but not against Speed 8.
        return runner.player.abilities[Ability::Body] - 1 > partner.abilities[Ability::Speed] &&
               runner.player.profile.height > partner.profile.height;
    }

    Point defendingTarget(Runner& runner) const {
        const int number = runner.number;
        // Must run before the offset is read below. Numbers 2 and 3 then ignore arrows and
        // sideways offset, 4 and 5 heed only the defend arrow, and the rest heed everything.
        if (number != kKeeper) dropBack(runner);
        if (stepsOut(number)) return ball;
        const Point anchor = roles.formationPos[number].defence;
        if (number <= 3) return {anchor.x + runner.offset.x, anchor.y};
        if (number <= 5) return {arrowedX(anchor.x, number, false) + runner.offset.x, anchor.y};
        return Point{arrowedX(anchor.x, number, true), anchor.y} + runner.offset;
    }

    void dropBack(Runner& runner) const {
        const double width = std::abs(ball.y);
        if ((ball.x < -380 && width < 200) || (ball.x < -250 && width > 200)) {
            runner.offset = {-20 - 2 * runner.effective(Ability::Defense), ball.y / 8};
        }
        // Comes second so that it overrides the x just set: with Defense 10, -120 instead of -40.
        // The sideways shift stays.
        if (team.posHelp) runner.offset.x = -40 - 8 * runner.effective(Ability::Defense);
    }

    /// Each defender leaves the line for a ball in his own band of the pitch.
    bool stepsOut(int number) const {
        if (number == kKeeper || number > 5) return false;
        const double flank = ballOnFlank(number);
        if (roles.numDefenders == 3) {
            if (number == 2) return ball.x < -200 && std::abs(flank) < 150;
            return number != 3 && ball.x < -100 && isBetween(flank, -50, 300);
        }
        // The bands overlap, so several may go at once: at y = -40 both 2 and 3 step out, at y =
        // -120 both 2 and 4.
        return ball.x < -270 && (number <= 3 ? isBetween(flank, -70, 150) : isBetween(flank, 100, 250));
    }

    /// Every player passes the call on, so each defender pushes up by the Defense of the one before him.
    void springTrap(const Runner& caller) {
        const double defence = caller.effective(Ability::Defense);
        const int lastDefender = roles.numDefenders == 5 ? 6 : 5;
        for (int number = kFirstOutfielder; number <= lastDefender; ++number) {
            team.tactRand[number].x = 150 + 1.5 * defence * defence;
        }
    }

    void stepOutfield(Runner& runner, Point target) const {
        Point& place = runner.place;
        const double sidestep = 0.8 * match.avgSpd;
        place.y = std::clamp(place.y, -kTouchline, kTouchline);
        stepAlong(runner, std::clamp(target.x, kDeepest, kHighest));
        stepAcross(place.y, target.y, sidestep);
        // An empty stander differs from every number, so this returns for all when nobody is held
        // back.
        if (team.stander != runner.number || match.clok >= match.standerTime) return;
        if (place.x > kDeepest) place.x = std::max(place.x - 2.7, kDeepest);
        // The negative step takes back the sidestep made above, unless that one brought him within
        // the dead zone.
        stepAcross(place.y, target.y, -sidestep);
    }

    void stepAlong(Runner& runner, double targetX) const {
        double& x = runner.place.x;
        // Steps do not shrink near the target, so the dead zone is what stops a player from
        // jittering about it. At avgSpd 1, an effective 6 gives 2 forwards or 1.9 back.
        if (x + kDeadZone < targetX) x += match.avgSpd * (1 + runner.effective(Ability::Attack) / 6);
        if (x - kDeadZone > targetX) x -= match.avgSpd * (0.9 + runner.effective(Ability::Defense) / 6);
    }

    static void stepAcross(double& y, double targetY, double step) {
        if (y - kDeadZone > targetY) y -= step;
        if (y + kDeadZone < targetY) y += step;
    }

    // Members are initialised in this order, and `ball` is computed from `forward`, which must
    // therefore stay ahead of it.
    MatchState& match;
    Side side;
    int forward;
    TeamState& team;
    const TeamState& rivals;
    const FormationRoles& roles;
    const RunArrows& arrows;
    Marking marking;
    Point ball;
    bool attacking;
    bool isDriftTick;
    bool isLateTick;
};

}  // namespace

void positioning(MatchState& match) {
    // Has to come before the turns, which read the flag and would push the defenders up once more.
    if (!match.isTrapInRange()) match.isCallOffside = false;
    for (const Side side : kSides) Shape(match, side).move();
}

}  // namespace boots
