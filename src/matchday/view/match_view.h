#pragma once

#include "matchday/view/match_scene.h"

namespace boots {

/// The pitch and all that is on it, seen through the scene's camera. It covers the stage and takes no taps.
class MatchView : public Node {
public:
    explicit MatchView(const MatchScene& scene);

protected:
    void paint(const Painter& painter) const override;

private:
    const MatchScene& scene;
};

}  // namespace boots
