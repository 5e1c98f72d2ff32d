#pragma once

#include "matchday/board/board_slot.h"

namespace boots {

/// The column of lineup slots 11 .. 24, which a swipe scrolls.
class Bench : public Node {
public:
    explicit Bench(int squadSize);

    BoardSlot& row(int slot) { return *rows[slot - kStarters]; }

protected:
    void paint(const Painter& painter) const override;
    void paintChildren(const Painter& painter) const override;
    void tick() override { steppedThisTick = false; }
    void pointerEvent(const PointerEvent& event) override;

private:
    bool isHeld() const;
    bool hasMoreBelow() const;
    void btnSwipeMove(Point at);
    void placeRows();

    int squadSize;
    Node& btnSwipe = add<Node>("btnSwipe", area());
    Gliding& btnSwipeEnd = add<Gliding>("btnSwipeEnd", {0, 0, box.w, 16});
    std::array<BoardSlot*, maxPly + 1 - kStarters> rows{};
    std::optional<double> swipeA;  ///< the pointer's y at the press, while a swipe is under way
    int swipePos = 0;              ///< 0 at the top, and 3 less for each step scrolled
    bool steppedThisTick = false;  ///< a finger may report many moves a frame; they make one step
};

}  // namespace boots
