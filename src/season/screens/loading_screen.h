#pragma once

#include "season/screens/tip_cards.h"
#include "widgets/screen.h"

namespace boots {

/// The interval between two match days. Its first five frames run the loading pass; the rest give a tip.
class LoadingScreen : public Screen {
public:
    explicit LoadingScreen(ScreenContext& context);

    void frameReached(int reached) override;

protected:
    void paint(const Painter& painter) const override;
    void paintChildren(const Painter& painter) const override;

private:
    void startWeek();
    void announce(const std::optional<std::string>& news);
    void btnTipsNextClick();

    TipCard& animTips;
    ChoreCard& animTip;
    Label& txtLoading;
    bool isBetweenNews = false;  ///< only its last frames play, on the way from one news card to the next
};

}  // namespace boots
