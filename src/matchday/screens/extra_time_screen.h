#pragma once

#include "matchday/view/statistics_page.h"

namespace boots {

/// Every final whistle leads here. It stays only to offer extra time, and otherwise passes on at once.
class ExtraTimeScreen : public StatisticsPage {
public:
    ExtraTimeScreen(ScreenContext& context, MatchScene& scene);

private:
    void btn35uClick();
};

}  // namespace boots
