#pragma once

#include "matchday/view/match_scene.h"

namespace boots {

/// Something that stands on the pitch and reads the match afresh on every tick. Like every node it has
/// its box in stage units.
class PitchPart : public Node {
public:
    PitchPart(std::string name, const MatchScene& scene) : Node(std::move(name)), scene(scene) {}

protected:
    const MatchState& match() const { return scene.state(); }
    double zoom() const { return scene.camera().zoom(); }

    /// Centres its box on a point of the pitch, and then moves it by `shift` stage units.
    void standAt(Point onPitch, double width, double height, Point shift = {}) {
        box = Rect::around(scene.camera().toStage(onPitch) + shift, width, height);
    }

    /// Paints about the middle of its box, in stage units.
    virtual void paintAbout(const Painter&) const {}

    void paint(const Painter& painter) const override {
        paintAbout(painter.translated(area().centre()).snapped());
    }

    void paintChildren(const Painter& painter) const override { Node::paintChildren(painter.snapped()); }

    const MatchScene& scene;
};

}  // namespace boots
