#pragma once

#include "display/node.h"

namespace boots {

/// A group that takes taps at its new place at once, while its children are seen to catch up.
class Gliding : public Node {
public:
    using Node::Node;

    void glideTo(Point topLeft) {
        lag = lag + box.origin() - topLeft;
        box = {topLeft.x, topLeft.y, box.w, box.h};
    }

    /// Stays where it is, but is seen to arrive from a place on the stage.
    void arriveFrom(Point centre) { lag = centre - stageBox().centre(); }

protected:
    void paintChildren(const Painter& painter) const override {
        Node::paintChildren(painter.translated(lag));
    }

    void tick() override {
        const bool onItsWay = std::abs(lag.x) + std::abs(lag.y) > 2;
        lag = onItsWay ? lag * kLagKept : Point{};
    }

private:
    static constexpr double kLagKept = 0.55;  ///< each tick; 400 units take about 8

    Point lag;
};

}  // namespace boots
