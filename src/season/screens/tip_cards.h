#pragma once

#include "widgets/buttons.h"

namespace boots {

inline constexpr int kFirstTipFrame = 2;

/// A chalk card with one tip and its moving picture. Frame 1 is empty.
class TipCard : public Node {
public:
    TipCard(std::string name, Point topLeft, int kit);

    /// `tip` counts from 0.
    void turnTo(int tip);

    Readout readout() const override;

    Button& btnTipsNext;

protected:
    void paint(const Painter& painter) const override;

private:
    int kit;
    int turnedAt = 0;
};

/// What the club is busy with meanwhile. Its frame is the chore, from 1.
class ChoreCard : public Node {
public:
    ChoreCard(std::string name, const Rect& box, int kit) : Node(std::move(name), box), kit(kit) {
        frame = 1;
    }

protected:
    void paint(const Painter& painter) const override;

private:
    int kit;
};

}  // namespace boots
