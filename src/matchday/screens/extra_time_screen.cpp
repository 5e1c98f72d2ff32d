/*
 * Shows the figures after 90 minutes with a button that sets the players up again and returns to
 * live play, or moves straight on to the full-time page.
 */
#include "matchday/screens/extra_time_screen.h"

#include "matchday/match_end.h"
#include "matchday/screens/kept_backdrops.h"
#include "widgets/buttons.h"

namespace boots {

ExtraTimeScreen::ExtraTimeScreen(ScreenContext& context, MatchScene& scene) : StatisticsPage(context, scene) {
    add<KeptBackdrops>(userKit());
    if (!isExtraTimeDue(career(), scene.state())) {
        // moveTo does not end the constructor; without the return the statistics would still be
        // built.
        moveTo(ScreenId::fullTimeScreen);
        return;
    }
    showStatistics(
        {.interval = Interval::FullTime, .title = "After 90 minutes", .toggleName = "btnAtmStat3"});
    add<Button>("btn35u", kPrimaryAction, primary("Extra time")).onClick([this] { btn35uClick(); });
}

void ExtraTimeScreen::btn35uClick() {
    scene.match01().startupPos();
    scene.setClockText("Ex time");
    moveTo(ScreenId::liveMatchScreen);
}

}  // namespace boots
