#pragma once

#include "widgets/screen.h"

namespace boots {

/// How the season's cup run ended, and the way into the next season.
class CupSummaryScreen : public Screen {
public:
    explicit CupSummaryScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    void addCup();
    void addRun();
    void btn42bClick();

    const int cupRound = career().cupMode.cupRound;
    const bool won = cupRound == kCupRounds;
};

}  // namespace boots
