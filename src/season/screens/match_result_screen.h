#pragma once

#include "season/match_result.h"
#include "widgets/screen.h"

namespace boots {

/// Applies the result of the match just played, and shows what it has brought. A friendly is only applied.
class MatchResultScreen : public Screen {
public:
    explicit MatchResultScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    void leaveTheMatch();
    void arrangeAdverts();

    void addHeader(const MatchResult& result);
    void addScene();
    void addScore();
    void addRewards();
    void addButtons(const MatchResult& result);

    void btn41Click();
    void btnEndSeasonClick();

    const MatchOutcome& outcome = game().matchDay.outcome;
};

}  // namespace boots
