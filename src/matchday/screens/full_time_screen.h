#pragma once

#include "matchday/view/statistics_page.h"

namespace boots {

/// The match in figures. It leads to the result, or to the shoot-out of a level cup tie.
class FullTimeScreen : public StatisticsPage {
public:
    FullTimeScreen(ScreenContext& context, MatchScene& scene);

private:
    void btn35aClick();
};

}  // namespace boots
