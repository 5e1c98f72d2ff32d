/*
 * Takes stock of the match, sets the scene's clock text and adds the sheet, in front of a darkened
 * terrace.
 */
#include "matchday/view/statistics_page.h"

#include "matchday/match_end.h"
#include "matchday/view/terrace.h"

namespace boots {

void StatisticsPage::showStatistics(const StatisticsSheet::Edition& edition) {
    takeStock(game(), scene.state(), edition.interval);
    scene.setClockText(std::string(edition.clock));
    add<StatisticsSheet>(edition, scene, context.decoration);
}

void StatisticsPage::paint(const Painter& painter) const {
    constexpr Rect kStands{0, 0, kStage.w, 150};
    const MatchDay& matchDay = game().matchDay;
    painter.fill(kStage, kNight);
    // The crowd wears side A's kit when `homeaway` is true, otherwise side B's.
    paintTerrace(painter.clipped(kStands), kStands, matchDay.jersey[matchDay.homeaway ? Side::A : Side::B]);
    painter.gradient(kStands, kNight.faded(0.7), kNight);
}

}  // namespace boots
