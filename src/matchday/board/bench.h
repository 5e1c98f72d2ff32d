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
    bool wheel(double distance) override;

private:
    bool isHeld() const;
    bool hasMoreBelow() const;
    void btnSwipeMove(Point at);

    /// Scrolls one step towards the top (+1) or the foot (-1) of the bench, unless it is there. Says whether.
    bool step(int towardsTop);
    void placeRows();

    int squadSize;
    Node& btnSwipe = add<Node>("btnSwipe", area());
    Gliding& btnSwipeEnd = add<Gliding>("btnSwipeEnd", {0, 0, box.w, 16});
    std::array<BoardSlot*, maxPly + 1 - kStarters> rows{};
    std::optional<double> swipeA;  ///< the pointer's y at the press, while a swipe is under way
    int swipePos = 0;              ///< 0 at the top, and 3 less for each step scrolled
    bool steppedThisTick = false;  ///< a finger may report many moves a frame; they make one step
    double wheelTurn = 0;          ///< of the wheel's turns, what has not made a whole step yet
};

}  // namespace boots
