/*
 * Halts play while the user aims a kick, and lets it run again once he taps inside the aiming area
 * or his time is up. beginBallPlay() sizes the area by the acting player's abilities and opens
 * match.ballPlay, which runBallPlay() then works through one frame at a time.
 */
#include "engine/abilities.h"
#include "engine/steps.h"

namespace boots {
namespace {

/// In frames. A tired player is given longer.
double timeLimit(const PlayerRecord& player) {
    // With Mentality 5, a stamina of 100 gives 120 - 50 + 10 = 80 frames, and one of 40 gives 110.
    return 120 - player.matchStats.matchStamina / 2 + player.abilities[Ability::Mentality] * 2;
}

void resumePlay(MatchState& match) {
    match.ballPlay.reset();
    match.isTimetick = true;
}

void kickTo(MatchState& match, Point aim) {
    const bool isShot = aim.x > kGoalLine;
    if (isShot) {
        countShot(match, 80);
    } else {
        countPass(match);
    }
    match.tar = aim;
    match.balSpd = match.divisor(isShot ? 12 : 13);
    match.isUserControl = false;
    match.userTap.reset();
    resumePlay(match);
}

}  // namespace

void beginBallPlay(MatchState& match) {
    const Situation& now = match.situation;
    const TouchAbilities ability = touchAbilities(match);
    const bool canShoot = now.lgshtarea && !now.crsAreaY && now.closfw == 1;
    const bool canCross = now.crsAreaY && now.shtarea;
    const bool atByline = now.crsAreaY && match.bal.x > 400;

    match.isTimetick = match.iconUserStar = false;
    match.userTap.reset();
    match.balSpd = match.divisor(16 - ability.acc / 2);
    const bool keepsControl = canCross || (canShoot && match.numRand <= 5);
    if (!keepsControl) match.contol.reset();
    if (canCross) ++match.toucher().matchStats.passes;

    const double length = canShoot ? 0.7 + ability.sht / 4 : 0.8 + ability.pas / 12;
    const double width = canCross ? 1.2 + (ability.pas / 2 + ability.acc) / 12 : 0.8 + ability.pas / 9;
    const Point anchor = atByline ? Point{300, 100.0 * now.fldlr} : match.acting();
    match.ballPlay = {placed(box::aimZone, anchor, length, width), timeLimit(match.toucher())};
}

void runBallPlay(MatchState& match) {
    if (!match.ballPlay) return;
    // This refers into match.ballPlay, which kickTo() and resumePlay() reset, so it must not be
    // used after either.
    BallPlayPause& pause = *match.ballPlay;
    if (!match.userTap) pause.timerWidth = pause.timeLimit - ++pause.userTimer;
    if (pause.userTimer > pause.timeLimit) return resumePlay(match);
    if (!match.userTap) return;
    // Time runs on with a tap too, so one that misses the area does not hold up play for good.
    ++pause.userTimer;
    pause.userareaTar = match.userTap;
    if (pause.userarea.overlaps(box::tapMarker.moved(*match.userTap))) kickTo(match, *match.userTap);
}

}  // namespace boots
