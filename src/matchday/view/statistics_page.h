#pragma once

#include "matchday/view/statistics_sheet.h"

namespace boots {

/// What the half-time, full-time and extra-time screens have in common. Each adds its own way on.
class StatisticsPage : public Screen {
protected:
    StatisticsPage(ScreenContext& context, MatchScene& scene) : Screen(context), scene(scene) {}

    /// Takes stock of the match and shows it.
    void showStatistics(const StatisticsSheet::Edition& edition);

    void paint(const Painter& painter) const override;

    MatchScene& scene;
};

}  // namespace boots
