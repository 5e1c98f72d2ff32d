/*
 * Prepares a match and every kick-off in it. startMatch runs once: it clears the players' match
 * figures, fixes the pace from the strength of both sides and picks who kicks off. It then calls
 * startupPos, which goal banners use again after a goal to put the ball and both teams back.
 * kickoffSide has to be set before startupPos, which places the takers by it.
 */
#include "engine/formations.h"
#include "engine/steps.h"

namespace boots {
namespace {

struct PaceBand {
    int above;  ///< the two clubs' summed strength
    double avgSpd;
};

constexpr double kFastestPace = 2.26;
constexpr PaceBand kPaceBands[] = {{500, 2.19},  {700, 2.12},  {900, 2.07},
                                   {1100, 2.02}, {1300, 1.97}, {1500, 1.92}};

int summedStrength(const MatchState& match) {
    return match.strength(Side::A) + match.strength(Side::B);
}

// The last band that the strength exceeds wins, so the bands must stay in rising order. A strength
// of 1000 gives 2.07, while exactly 500 is not above the first band and keeps 2.26.
double matchPace(int strength) {
    double pace = kFastestPace;
    for (const PaceBand& band : kPaceBands) {
        if (strength > band.above) pace = band.avgSpd;
    }
    return pace;
}

/// The user's starters begin with a ball lost, which marks them as having played once they are on the bench.
void resetMatchStats(MatchState& match) {
    for (int slot = 0; slot <= maxPly; ++slot) {
        // An empty slot has no player record to reset.
        if (match.atm.squad[slot] == emptyCode) continue;
        PlayerRecord& player = match.ply[match.atm.squad[slot]];
        player.matchStats = {.failRunning = slot < kStarters ? 1 : 0, .matchStamina = conditionOf(player)};
    }
    for (int number = kKeeper; number <= kStarters; ++number) match.record(Side::B, number).matchStats = {};
}

void putBallOnSpot(MatchState& match) {
    // Putting the target on the ball as well leaves it no distance to travel.
    match.bal = match.tar = {};
    match.flight = {};
    match.ballHeight = 1;
    match.DDDstart = match.DDDmid = match.DDDend = 0;
    match.shting = match.isCrossing = match.clearing = false;
    match.animShouting.reset();
}

void lineUp(MatchState& match, Side side) {
    const FormationRoles& roles = tacticsPosition(match.formation(side));
    TeamState& team = match.teams[side];
    for (int number = kKeeper; number <= kStarters; ++number) {
        // Multiplying by the direction turns both x and y, so each side's left stays its own left.
        team.figures[number] = roles.formationPos[number].defence * direction(side);
    }
    team.pace = 0;
    team.isFreezed = false;
}

/// The taker stands beyond the ball, his wingers come infield and the other side's forwards stand off.
void stepUpForKickOff(MatchState& match) {
    const int forward = direction(match.kickoffSide);
    Eleven<Point>& takers = match.teams[match.kickoffSide].figures;
    Eleven<Point>& waiting = match.teams[other(match.kickoffSide)].figures;
    takers[4 + match.random.below(2)] = Point{45, 5} * forward;
    takers[8].y = -200 * forward;
    takers[9].y = 200 * forward;
    waiting[10].x = waiting[11].x = 120 * forward;
}

}  // namespace

void startMatch(MatchState& match) {
    constexpr int kFirstCredited = 5;  // has any goal that goes in before his side has played the ball
    resetMatchStats(match);
    for (const Side side : kSides) match.teams[side].lastOnBall = match.code(side, kFirstCredited);
    match.shter = {Side::A, match.code(Side::A, kFirstCredited)};
    Jersey(match);
    match.avgSpd = matchPace(summedStrength(match));
    match.balSpd = match.divisor(15);
    match.kickoffSide = match.homeaway ? Side::A : Side::B;
    startupPos(match);
    btmTactics(match);
    // startupPos has just given the ball to kickoffSide; the opening kick-off, unlike later ones,
    // begins with nobody in control.
    match.contol.reset();
    // Gives a number from 6 to 11.
    match.kickOffReceiver = kStarters - match.random.below(6);
}

void startupPos(MatchState& match) {
    putBallOnSpot(match);
    for (const Side side : kSides) lineUp(match, side);
    stepUpForKickOff(match);
    match.contol = match.kickoffSide;
    match.isOffside = false;
    match.isCorner.reset();
    match.userTap.reset();
    match.isCallOffside = false;
    match.mayGiveUp = match.isRout();
}

void Jersey(MatchState& match) {
    // The bar rises with both sides together: a combined strength of 1260 puts it at 70, and a
    // player rated exactly 70 gets the star.
    const double starRating = summedStrength(match) / 18.0;
    for (const Side side : kSides) {
        for (int number = kKeeper; number <= kStarters; ++number) {
            const bool isStar = match.record(side, number).profile.overall >= starRating;
            match.teams[side].NameAby[number] = isStar ? NameBadge::Star : NameBadge::None;
        }
    }
    match.userOnField = match.isOnPitch(Side::A, userCode);
}

}  // namespace boots
