/*
 * Advances the match one frame at a time and turns the screens' orders into changes of one shared
 * MatchState. myEnterFrame() empties the cues, moves the banner, runs the live frame and then lets
 * the banner act. Running play goes through runningTick() and stopped play through
 * deadballSetup(), and a tick that stops play passes through both. resume() and suspend() set the
 * flags that decide which path the next frame takes.
 */
#include "engine/match_engine.h"

#include <fmt/format.h>

#include <utility>

#include "engine/steps.h"

namespace boots {
namespace {

constexpr EnumArray<PassingStyle, PassingVector, kPassingStyleCount> kPassingVectors{
    {{{0, 0, 0}, {-1, -2, 0}, {-1, 2, 0}, {-1, 0, 0}, {-2, 0, 1}}}};

bool chasersCollide(const MatchState& match) {
    return figureAt(match.teams[Side::A].chaserPlace())
        .overlaps(figureAt(match.teams[Side::B].chaserPlace()));
}

void touchBall(MatchState& match) {
    if (!match.isTimetick || match.isOverGoalLine() || !figureAt(match.acting()).overlaps(match.ballBox())) {
        ++match.quietTicks;
        return;
    }
    match.quietTicks = 0;
    define(match);
    const Point aim = match.tar;
    // The acting player gets a fresh flight before hitbal(), so that isCounted() below tells of
    // this touch alone. When the touch proves to be no new kick, the earlier flight goes back, and
    // its kicker keeps his claim to a goal.
    const Flight flight = std::exchange(match.flight, {match.actingPlayer()});
    hitbal(match);
    // A new flight begins where the touch sends the ball elsewhere, counts a kick, or gives the ball to the
    // user to aim. Otherwise the ball is still on the kick that it was on.
    const bool isNewFlight = match.tar != aim || match.flight.isCounted() || match.ballPlay;
    if (!isNewFlight) match.flight = flight;
    markFlight(match, isNewFlight);
}

void runPeriodicSteps(MatchState& match) {
    if (match.clock % 50 == 0) match.aTacticNumArray = kPassingVectors[match.tactics.atmTactics.passingStyle];
    if (match.clock % 150 == 0) playerstat(match);
    // With 33 ticks to a minute, side B thinks again about every nine minutes, and not before the
    // 51st.
    if (match.clock % 300 == 0 && match.clok > 50) btmTactics(match);
}

/// Runs to its end even when one of its steps stops play.
void runningTick(MatchState& match) {
    match.numRand = match.clok % 10;
    chasebal(match);
    positioning(match);
    if (chasersCollide(match)) bodybalance(match);
    keeper(match);
    touchBall(match);
    rule(match);
    bendFlight(match);
    updateBallHeight(match);
    runPeriodicSteps(match);
}

void liveFrame(MatchState& match) {
    if (match.isTimetick) runningTick(match);
    // Tested afresh, not as an else: a tick that has just stopped play is followed by the
    // dead-ball setup on the same frame.
    if (!match.isTimetick) deadballSetup(match);
    runBallPlay(match);
    if (!match.isTrapInRange()) match.isCallOffside = false;
    if (!match.isTimetick) match.ballHeight = 1;
    if (match.anim.showsGoal()) settleInNet(match);
    easeBall(match);
    walkBackFromOffside(match);
}

}  // namespace

MatchEngine::MatchEngine(const MatchInputs& inputs) : match{inputs} {
    startMatch(match);
}

std::string MatchEngine::clockText() const {
    return match.isAddedTime ? "Ex-time" : fmt::format("{:02}:00", match.clok);
}

// The banner moves first and acts last: a set piece is placed on the very frame that then restarts play.
Cues MatchEngine::myEnterFrame() {
    match.cues = {};
    // Off the live screen, a banner that holds play is not advanced at all; bannerMoved is then
    // false, so runBannerFrame() does not run either.
    const bool bannerMoved = (match.isLive || !match.anim.holdsPlay()) && match.anim.advance();
    if (match.isLive) liveFrame(match);
    if (bannerMoved) runBannerFrame(match);
    return match.cues;
}

void MatchEngine::resume() {
    match.isLive = true;
    match.isTimetick = !match.anim.holdsPlay();
    match.ballPlay.reset();
    match.isCallOffside = false;
    match.mayGiveUp = match.isRout();
}

void MatchEngine::suspend() {
    match.isLive = match.isTimetick = match.iconUserStar = false;
    match.ballHeight = 1;
    match.ballPlay.reset();
    match.userTap.reset();
}

void MatchEngine::giveUp() {
    suspend();
    cancelBanner(match);
    match.is2ndhalf = Period::SecondHalfOver;
}

void MatchEngine::endWithScore(PerSide<int> score) {
    giveUp();
    for (const Side side : kSides) match.teams[side].score = score[side];
}

void MatchEngine::startupPos() {
    boots::startupPos(match);
}

void MatchEngine::Jersey() {
    boots::Jersey(match);
}

void MatchEngine::swapFigures(int slot, int otherSlot) {
    Eleven<Point>& figures = match.teams[Side::A].figures;
    // Slots count from 0 and engine numbers from 1: for slots 3 and 9, figures 4 and 10 change
    // places.
    std::swap(figures[slot + 1], figures[otherSlot + 1]);
}

bool MatchEngine::tapPitch(Point place) {
    if (match.userOnField) match.userTap = place;
    return match.userOnField;
}

void MatchEngine::shoot() {
    if (mayShoot()) pushFlight(match);
}

void MatchEngine::toggleOffsideTrap() {
    match.isCallOffside = !match.isCallOffside;
}

}  // namespace boots
