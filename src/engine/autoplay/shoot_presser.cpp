/*
 * Two frame counters that watch() advances decide the presses, while the first toucher and
 * passedOn show whether a goal came from one man alone.
 */
#include "engine/autoplay/shoot_presser.h"

#include <utility>

namespace boots {
namespace {

constexpr int kQuickPressGap = 4;  ///< frames between the presses after a restart

}  // namespace

bool ShootPresser::pressesNow() const {
    const bool onBeat = rhythm.every > 0 && frames % rhythm.every == 0;
    // With atRestart 2, presses fall at 0 and 4 frames; at 8 the first test fails.
    const bool afterRestart =
        sinceRestart < rhythm.atRestart * kQuickPressGap && sinceRestart % kQuickPressGap == 0;
    return onBeat || afterRestart;
}

void ShootPresser::watch(const MatchState& match, bool ran) {
    ++frames;
    ++sinceRestart;
    if (ran && match.quietTicks == 0) {
        const PlayerRecord* toucher = &match.toucher();
        if (kickOffTaker == nullptr) kickOffTaker = toucher;
        passedOn = passedOn || toucher != kickOffTaker;
    }
    // The exchange yields the old value and stores the new one, so this holds only on the frame in
    // which the goal first shows.
    if (!std::exchange(goalShown, match.anim.showsGoal()) && goalShown) {
        if (match.anim.scoringSide() == Side::A && !passedOn) ++goals;
        forgetTouches();  // a kick-off follows
    }
    if (std::exchange(heldByBanner, match.anim.holdsPlay()) && !heldByBanner) sinceRestart = 0;
}

void ShootPresser::kickOff() {
    forgetTouches();
    sinceRestart = 0;
}

void ShootPresser::forgetTouches() {
    kickOffTaker = nullptr;
    passedOn = false;
}

}  // namespace boots
