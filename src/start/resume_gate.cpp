/*
 * Sends the user on from its constructor: to the start page after quitting or a failed load,
 * otherwise into the loaded career.
 */
#include "start/resume_gate.h"

#include <utility>

#include "state/saved_career.h"

namespace boots {

ResumeGate::ResumeGate(ScreenContext& context) : Screen(context) {
    // Reading the flag also clears it, so one quit skips the load just once.
    if (std::exchange(game().isQuitting, false)) {
        moveTo(ScreenId::startPage);
    } else {
        btnLoadGameClick();
    }
}

void ResumeGate::btnLoadGameClick() {
    if (loadGame(game(), context.storage)) {
        moveTo(ScreenId::loadingScreen, kLoadingPassFrame);
    } else {
        moveTo(ScreenId::startPage);
    }
}

}  // namespace boots
