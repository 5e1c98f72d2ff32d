#pragma once

#include "matchday/board/clipboard.h"
#include "matchday/view/match_scene.h"

namespace boots {

/// The paused match. The engine reads the line-up and tactics in place, so every change holds at once.
class MatchTacticsScreen : public Screen {
public:
    MatchTacticsScreen(ScreenContext& context, MatchScene& scene);

private:
    void addScore();
    void swapMade(Swap swap, int subply, int tarply);
    void btnUndoUp();
    void btn33aClick();

    MatchScene& scene;
    const UndoSnapshot onArrival = takeUndoSnapshot(game());
    Clipboard& clipboard;
    Button& btnUndo;
};

}  // namespace boots
