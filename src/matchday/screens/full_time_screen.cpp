/*
 * Shows the final figures under one button, whose text and target both depend on whether a
 * shoot-out is due.
 */
#include "matchday/screens/full_time_screen.h"

#include "matchday/match_end.h"
#include "matchday/screens/kept_backdrops.h"
#include "widgets/buttons.h"

namespace boots {

FullTimeScreen::FullTimeScreen(ScreenContext& context, MatchScene& scene) : StatisticsPage(context, scene) {
    add<KeptBackdrops>(userKit());
    showStatistics({.interval = Interval::FullTime, .title = "Full time", .toggleName = "btnAtmStat2"});
    add<Button>("btn35a", kPrimaryAction, primary(isShootoutDue(game()) ? "Go Penality" : "End Match"))
        .nameText("txtEndMatch")
        .onClick([this] { btn35aClick(); });
}

void FullTimeScreen::btn35aClick() {
    // Returning here skips endMatchTearDown, so the scene has not been torn down when the penalty
    // screen takes over.
    if (isShootoutDue(game())) return moveTo(ScreenId::penaltyScreen);
    scene.endMatchTearDown();
    moveTo(ScreenId::matchResultScreen);
}

}  // namespace boots
