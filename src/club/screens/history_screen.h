#pragma once

#include "widgets/lists.h"
#include "widgets/screen.h"

namespace boots {

/// The ladder so far, step by step, and the way to meet a beaten club again.
class HistoryScreen : public Screen {
public:
    explicit HistoryScreen(ScreenContext& context);

private:
    void addList();
    void paintStep(const Painter& painter, int step) const;

    void select(int step);
    void showWeekPicker();
    void showClub();
    void btnChallengeClick();

    const TeamRecord& clubAt(int step) const { return game().tm[career().leg[step]]; }

    StripedList& lstFixture;
    Node& details;  ///< made anew for each selection
    Button& btnPrevColor;
    Button& btnNextColor;
    Button& btnChallenge;
    int selected = 0;
};

}  // namespace boots
