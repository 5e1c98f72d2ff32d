#pragma once

#include "matchday/view/match_scene.h"

namespace boots {

/// Hands the match over to a new engine and presents the two clubs, lined up and waiting for the whistle.
class KickOffScreen : public Screen {
public:
    KickOffScreen(ScreenContext& context, MatchScene& scene);

protected:
    /// The pitch covers the stage.
    void paint(const Painter&) const override {}

private:
    void addClub(Node& card, Side side);
    void addOccasion(Node& card);
    void addFixedResults();

    void btnStarterClick();

    MatchScene& scene;
};

}  // namespace boots
