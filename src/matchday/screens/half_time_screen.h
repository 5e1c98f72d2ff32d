#pragma once

#include "matchday/view/statistics_page.h"

namespace boots {

/// The first half in figures. The second begins by way of the tactics screen.
class HalfTimeScreen : public StatisticsPage {
public:
    HalfTimeScreen(ScreenContext& context, MatchScene& scene);

private:
    void btn34aClick();
};

}  // namespace boots
