/*
 * Shows the half-time figures and a button, in cup or ordinary dress, that lines the match up
 * again before opening the tactics.
 */
#include "matchday/screens/half_time_screen.h"

#include "matchday/screens/kept_backdrops.h"
#include "widgets/buttons.h"

namespace boots {

HalfTimeScreen::HalfTimeScreen(ScreenContext& context, MatchScene& scene) : StatisticsPage(context, scene) {
    add<KeptBackdrops>(userKit());
    showStatistics({.interval = Interval::HalfTime, .clock = "Half time", .toggleName = "btnAtmStat"});

    const bool isCup = career().cupWeek();
    auto& btn34a = add<Button>("btn34a", kPrimaryAction, primary("Second half", isCup ? "cup" : "play"));
    btn34a.frame = isCup ? 2 : 1;
    btn34a.onClick([this] { btn34aClick(); });
}

void HalfTimeScreen::btn34aClick() {
    // The restart is prepared here, ahead of the tactics screen, and not on the way back into
    // play.
    scene.match01().startupPos();
    moveTo(ScreenId::matchTacticsScreen);
}

}  // namespace boots
