#pragma once

#include "data/leagues.h"
#include "widgets/screen.h"

namespace boots {

/// The divisions as a flight of steps, which the club's crest climbs as far as its own.
class DivisionLadderScreen : public Screen {
public:
    explicit DivisionLadderScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    void addSteps();
    void addStakes();
    void btn48Click();

    const int division = divisionIndex(career().legDivision);
};

}  // namespace boots
