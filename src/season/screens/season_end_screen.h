#pragma once

#include "season/season_end.h"
#include "widgets/screen.h"

namespace boots {

/// Closes the league season and shows what it came to.
class SeasonEndScreen : public Screen {
public:
    explicit SeasonEndScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    void addHeader();
    void addPodium();
    void addManager();
    void addLeagueCard();
    void addCupCard();
    void btn42Click();

    const SeasonOutcome season = closeLeagueSeason(game());
};

}  // namespace boots
