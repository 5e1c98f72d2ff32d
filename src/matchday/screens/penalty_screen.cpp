/*
 * Sets the shoot-out board beneath the scoreboard, with "Full time" in place of a clock. Its
 * finish button first tears the match down and then moves on to the result.
 */
#include "matchday/screens/penalty_screen.h"

#include "matchday/screens/kept_backdrops.h"
#include "matchday/view/scoreboard.h"

namespace boots {
namespace {

constexpr Rect kStoppedClock{21, 8, 98, 36};

}  // namespace

PenaltyScreen::PenaltyScreen(ScreenContext& context, MatchScene& scene) : Screen(context), scene(scene) {
    fadesIn = false;
    add<KeptBackdrops>(userKit());
    add<Scoreboard>(scene);
    add<Label>("", kStoppedClock, headline(22, kMist).centred(), "Full time");
    animPenality.finishButton().onRelease([this] { btnPenFinishUp(); });
}

void PenaltyScreen::btnPenFinishUp() {
    scene.endMatchTearDown();
    moveTo(ScreenId::matchResultScreen);
}

}  // namespace boots
