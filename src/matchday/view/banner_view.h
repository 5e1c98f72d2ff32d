#pragma once

#include "matchday/view/match_scene.h"

namespace boots {

/// Shows the event banner's section as it plays. Its frame is the banner's, from which all its motion
/// follows.
class BannerView : public Node {
public:
    BannerView(const MatchScene& scene, Random& decoration);

protected:
    void tick() override;

private:
    const MatchScene& scene;
};

/// The card of some of the sections. It swings in as one starts and is gone before play goes on.
class BannerCard : public Node {
public:
    BannerCard(const Rect& box, const MatchScene& scene) : Node("", box), scene(scene), restingY(box.y) {}

protected:
    const EventBanner& banner() const { return scene.state().anim; }

    /// Frames since the section began.
    int elapsed() const { return banner().currentFrame() - banner().frames().first; }

    void slide(bool isWanted);

    const MatchScene& scene;

private:
    double restingY;
};

}  // namespace boots
