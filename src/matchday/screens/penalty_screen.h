#pragma once

#include "matchday/view/match_scene.h"
#include "matchday/view/shootout_board.h"

namespace boots {

/// The shoot-out of a level cup tie, under the score of the match.
class PenaltyScreen : public Screen {
public:
    PenaltyScreen(ScreenContext& context, MatchScene& scene);

protected:
    /// The shoot-out covers the stage.
    void paint(const Painter&) const override {}

private:
    void btnPenFinishUp();

    MatchScene& scene;
    ShootoutBoard& animPenality =
        add<ShootoutBoard>("animPenality", kStage, game(), context.audio, context.decoration);
};

}  // namespace boots
