/*
 * Scrolls the column of substitutes in fixed steps, by finger or by wheel. Both inputs end in
 * step(), which checks the ends, moves swipePos and has placeRows() glide the rows to match. A
 * swipe needs a press on the bench first, is measured from that point, and makes at most one step
 * between two ticks.
 */
#include "matchday/board/bench.h"

namespace boots {
namespace {

constexpr Rect kSwipeArea{16, 124, 160, 500};
constexpr Rect kColumn{16, 124, 160, 516};  ///< to the foot of the stage, so that a seventh row peeks out
constexpr double kSlack = 20;               ///< how far a finger strays before the bench follows
constexpr double kStepLength = 26;
constexpr int kSwipePosStep = 3;
constexpr double kShadeHeight = 28;

}  // namespace

Bench::Bench(int squadSize) : Node("", kColumn), squadSize(squadSize) {
    clips = true;
    btnSwipe.box.h = kSwipeArea.h;
    btnSwipe.solid = true;
    btnSwipeEnd.add<Drawing>("", btnSwipeEnd.area(), [](const Painter& painter) {
        painter.fill({60, 6, 40, 4}, kRaised, 2);
    });
    // Rows are made up to maxPly whatever the squad's size. Their places are those that
    // placeRows() gives at swipePos 0, so the two formulas have to agree.
    for (int slot = kStarters; slot <= maxPly; ++slot) {
        rows[slot - kStarters] = &add<BoardSlot>(slot);
        row(slot).box.y = (slot - kStarters) * kBenchSlot.h;
        row(slot).enter(2 + slot - kStarters);
    }
    btnSwipeEnd.box.y = (squadSize - kStarters) * kBenchSlot.h;
}

void Bench::paint(const Painter& painter) const {
    if (squadSize > kStarters) return;
    painter.text("Nobody on the bench", Rect{16, 32, box.w - 32, 56}, body(20, kMist).centred().wrapped());
}

void Bench::paintChildren(const Painter& painter) const {
    // The rows come first, so that the shades fade them out at an edge with more beyond it.
    Node::paintChildren(painter);
    if (swipePos < 0) painter.gradient({0, 0, box.w, kShadeHeight / 2}, kPanel, kPanel.faded(0));
    if (hasMoreBelow()) {
        painter.gradient({0, box.h - kShadeHeight, box.w, kShadeHeight}, kPanel.faded(0), kPanel.faded(0.9));
    }
}

void Bench::pointerEvent(const PointerEvent& event) {
    if (event.type == PointerEvent::Type::Move) {
        btnSwipeMove(event.at);
    } else if (event.type == PointerEvent::Type::Press && isHeld()) {
        swipeA = event.at.y;
    } else {
        swipeA.reset();
    }
}

bool Bench::isHeld() const {
    // The rows have buttons of their own, so a swipe may start on a player as well as on the bare
    // column.
    return btnSwipe.held ||
           std::any_of(rows.begin(), rows.end(), [](const BoardSlot* slot) { return slot->btnPly.held; });
}

bool Bench::hasMoreBelow() const {
    // A squad of 18, with maxPly 24, gives a limit of -10: steps lead through -3, -6 and -9 to
    // -12, where scrolling stops. With 17 or fewer the limit is 0 or more, and the bench never
    // scrolls.
    return swipePos > -70 + (maxPly - squadSize) * 10;
}

void Bench::btnSwipeMove(Point at) {
    // swipeA stays at the press, so a finger held beyond the slack scrolls on, a step a tick, for
    // as long as moves arrive.
    if (!swipeA || steppedThisTick || !kSwipeArea.contains(at)) return;
    if (at.y > *swipeA + kSlack) {
        steppedThisTick = step(+1);
    } else if (at.y < *swipeA - kSlack) {
        steppedThisTick = step(-1);
    }
}

/// The rows follow the wheel a step at a time, each when it has turned as far as the step goes.
bool Bench::wheel(double distance) {
    wheelTurn += distance;
    // A turn of -60 makes two steps towards the top and leaves -8 for the next call.
    while (std::abs(wheelTurn) >= kStepLength) {
        const int towardsTop = wheelTurn < 0 ? +1 : -1;
        wheelTurn += towardsTop * kStepLength;
        if (!step(towardsTop)) wheelTurn = 0;  // at an end, nothing is kept for the way back
    }
    return true;
}

bool Bench::step(int towardsTop) {
    if (towardsTop > 0 ? swipePos >= 0 : !hasMoreBelow()) return false;
    swipePos += towardsTop * kSwipePosStep;
    placeRows();
    return true;
}

void Bench::placeRows() {
    // Worked out afresh from swipePos, so steps made during a glide add no error: -12 puts the
    // first row at -104.
    const double top = swipePos * kStepLength / kSwipePosStep;
    for (BoardSlot* slot : rows) slot->glideTo({0, top + (slot->slot - kStarters) * kBenchSlot.h});
    btnSwipeEnd.glideTo({0, top + (squadSize - kStarters) * kBenchSlot.h});
}

}  // namespace boots
