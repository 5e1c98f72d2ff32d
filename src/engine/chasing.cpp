#include "engine/abilities.h"
#include "engine/steps.h"

namespace boots {
namespace {

/// After this many quiet ticks a keeper stops waiting for the opponent who is waiting for him.
constexpr int kKeeperPatience = 90;

/// Makes the side's nearest player its chaser, and returns his distance in whole units.
int chooseChaser(MatchState& match, Side side) {
    TeamState& team = match.teams[side];
    const double stride = 3 * direction(side);
    int nearest = 999;
    for (int number = kKeeper; number <= kStarters; ++number) {
        const double dx = team.figures[number].x + stride - match.bal.x;
        const double dy = team.figures[number].y - match.bal.y;
        const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        if (distance < nearest) {
            nearest = distance;
            team.chaser = number;
        }
    }
    return nearest;
}

void chooseActingSide(MatchState& match) {
    const int adist = chooseChaser(match, Side::A);
    const int bdist = chooseChaser(match, Side::B);
    match.isUserControl = adist < bdist && match.code(Side::A, match.teams[Side::A].chaser) == userCode;
    if (adist == bdist) return;
    match.facing = adist < bdist ? Side::A : Side::B;
    match.clos = match.teams[match.facing].chaser;
    match.ops = match.teams[other(match.facing)].chaser;
}

/// One tick of one chaser's run.
class Chase {
public:
    Chase(MatchState& match, Side side)
        : match(match),
          side(side),
          team(match.teams[side]),
          player(match.chaserRecord(side)),
          baldist(std::abs(match.bal.x - match.tar.x) * std::abs(match.bal.y - match.tar.y)) {}

    void run() {
        changePace();
        if (mayStepAcross()) stepAcross();
        if (isKeeperWaiting()) team.pace = 0;
        if (!team.isFreezed) team.chaserPlace().x += direction(side) * team.pace;
        if (team.isFreezed && match.isOffside) team.chaserPlace().x -= direction(side) * 5;
    }

private:
    /// In his own frame. He stands off an opponent who is on the ball, except in front of either goal.
    double aimX() const {
        const bool standsOff =
            match.facing != side && (std::abs(match.bal.x) < 260 || std::abs(match.bal.y) > 140);
        return direction(side) * (baldist < 1400 ? match.bal.x : match.tar.x) + (standsOff ? -30 : -1);
    }

    void changePace() {
        double& pace = team.pace;
        if (baldist >= 3000) {
            pace = 0;
            return;
        }
        const double x = direction(side) * team.chaserPlace().x;
        const double speed = tired(player, Ability::Speed);
        const double gain =
            match.avgSpd * (0.2 + (tired(player, Ability::Accelerate) - heightTerm(player)) / 55);
        if (x < aimX() + 1) {
            if (pace < 0) pace /= 2.5;
            if (pace < match.avgSpd * (2.5 + speed / 6)) pace += gain;
        }
        if (x > aimX() - 1) {
            if (pace > 0) pace /= 2.5;
            if (pace > -match.avgSpd * (2.4 + (tired(player, Ability::Defense) / 8 + speed / 3) / 4))
                pace -= gain;
        }
    }

    bool isKeeperActing() const { return match.facing == side && match.clos == kKeeper; }

    bool mayStepAcross() const {
        if (team.isFreezed) return false;
        return !isKeeperActing() || (std::abs(team.figures[kKeeper].y) < 330 && match.kepjump <= 1);
    }

    bool isKeeperWaiting() const {
        return isKeeperActing() && match.kepjump <= 1 && match.contol == other(side) &&
               match.quietTicks < kKeeperPatience;
    }

    void stepAcross() {
        if (match.contol == side && baldist < 300) {
            stepBeside(4, 2.2 + tired(player, Ability::Technique) / 2.6 - 0.3);
        } else if (match.contol == other(side)) {
            stepBeside(4, 1.1 + tired(player, Ability::Tackling) / 10 - 0.3);
        } else {
            stepBeside(2, 2 + tired(player, Ability::Tackling) / 14 - 0.3);
        }
    }

    /// Towards the place that has the ball `gap` away on the side of his stronger foot.
    void stepBeside(int gap, double speed) {
        const double aim = match.bal.y - direction(side) * gap * footOf(player);
        double& y = team.chaserPlace().y;
        if (y > aim) y -= match.avgSpd * speed;
        if (y <= aim) y += match.avgSpd * speed;
    }

    MatchState& match;
    Side side;
    TeamState& team;
    const PlayerRecord& player;
    double baldist;  ///< the product of the ball's two gaps to its target: large early in a long flight
};

}  // namespace

void chasebal(MatchState& match) {
    match.iconUserStar = match.userOnField;
    chooseActingSide(match);
    for (const Side side : kSides) Chase(match, side).run();
}

}  // namespace boots
