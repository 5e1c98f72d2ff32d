/*
 * Shows the squad on pitch and bench and turns pointer events into the callbacks that its owner
 * sets. A press stores the slot in `subply`, picks up the dragged player and, for a starter, shows
 * two arrow handles. A release over another slot leads to `onDrop`, one over a handle to
 * `onArrow`. Both take the slot out of `subply` before they call. `tick` works out highlights and
 * dimming afresh from this state and the game, so these need no refresh of their own.
 */
#include "matchday/board/line_up_board.h"

#include <utility>

#include "matchday/board/formation_lines.h"

namespace boots {
namespace {

constexpr Rect kBenchPanel{16, 92, 160, 560};

constexpr EnumArray<Line, double, 5> kLineTop{{0, 471, 350, 232, 102}};
constexpr double kWidestGap = 148;
constexpr double kWingOffset = 204;  ///< from the middle of the pitch to a player on the wing
constexpr double kWingRise = 16;     ///< how far ahead of his line he stands

constexpr Rect kHandle{0, 0, 54, 59};
constexpr double kHandlesHeight = 122;
constexpr double kHandlesTuck = 4;  ///< how far the handles reach over their slot's edge and above it

constexpr double kElbowRoom = 16;

constexpr double kDimmed = 0.5;

Point starterPlace(Formation formation, int slot) {
    const LinePlace place = linePlace(formation, slot);
    // Four abreast stand 408 / 3 = 136 apart, which puts the outer two at -204 and 204. Two
    // abreast would be 408 apart and are held to 148. The `max` keeps the divisor at 1 for a lone
    // player.
    const double x = place.across * std::min(kWidestGap, 2 * kWingOffset / std::max(1, place.abreast - 1));
    // Grows with the square of the distance: 16 at 204 from the middle, but under 2 at 68.
    // Forwards stay level.
    const double rise = place.line == Line::Forward ? 0 : kWingRise * x * x / (kWingOffset * kWingOffset);
    return {kBoardPitch.centre().x + x - kStarterSlot.w / 2, std::round(kLineTop[place.line] - rise)};
}

/// From plain shapes: as one picture it would take most of a frame to rasterise.
void paintPitch(const Painter& painter) {
    constexpr Color kStripe{0x1A6042};
    constexpr Color kChalkLine = kTurf.mixed(kWhite, 0.22);
    constexpr int kStripes = 14;
    constexpr Rect kPenaltyArea{325, 473, 242, 118};
    constexpr std::array<Rect, 5> kMarkings{
        {{197, 105, 498, 486}, {197, 105, 498, 196}, {325, 105, 242, 66}, kPenaltyArea, {387, 545, 118, 46}}};

    painter.fill(kBoardPitch, kTurf, kPanelRadius);
    const Rect stripe{kBoardPitch.x, kBoardPitch.y, kBoardPitch.w, kBoardPitch.h / kStripes};
    // Paints the odd stripes 1 to 11. Stripe 13 would be next, but its square ends would cover the
    // pitch's rounded lower corners.
    for (int i = 1; i < kStripes - 1; i += 2) painter.fill(stripe.moved({0, i * stripe.h}), kStripe);
    for (const Rect& marking : kMarkings) painter.outline(marking, kChalkLine, 2);
    painter.ring({446, 300}, 52, kChalkLine, 2);
    // The clip ends at the top of the penalty area, so just the arc outside it is drawn.
    painter.clipped({0, 0, kStage.w, kPenaltyArea.y}).ring({446, 506}, 52, kChalkLine, 2);
}

void paintHandle(const Painter& painter, RunArrow arrow, bool isOffered) {
    painter.fill(kHandle, isOffered ? kRaised : kInk, kButtonRadius);
    painter.outline(kHandle, isOffered ? kWhite : kSky, 2.5, kButtonRadius);
    paintRunArrow(painter, kHandle.centre(), arrow, 1.6);
}

}  // namespace

LineUpBoard::LineUpBoard(const Game& game, BoardTime time, DraggedPlayer& dragged)
    : Node("btnsFomation", {0, 0, kBoardPitch.right(), kStage.h}), game(game), time(time), dragged(dragged) {
    addSlots();
    // Added after the slots, so that the handles lie over the edge of the starter they overlap.
    btnPlyAtt1 = &addHandle("btnPlyAtt1", RunArrow::Attack);
    btnPlyDef1 = &addHandle("btnPlyDef1", RunArrow::Defend);
}

void LineUpBoard::formationRefresh() {
    const Formation formation = game.atm().teamInfo.formation;
    frame = static_cast<int>(formation) + 1;
    for (BoardSlot* slot : slots) {
        slot->showPlayer(game, time);
        // Bench rows keep their places whatever the formation; just their players are shown anew.
        if (isStarter(slot->slot)) slot->glideTo(starterPlace(formation, slot->slot));
    }
}

void LineUpBoard::refreshArrows() {
    for (int slot = 0; slot < kStarters; ++slot) slots[slot]->showArrows(game.tactics.atactArow()[slot]);
}

void LineUpBoard::showSwap(int from, int to) {
    // The players have already changed places in the game. Slot `from` now holds the other man,
    // who is seen to come from `to`; the dropped one settles from 32 above his new slot, near
    // where he was held.
    slots[from]->arriveFrom(slots[to]->stageBox().centre());
    slots[to]->arriveFrom(slots[to]->stageBox().centre() - Point{0, 32});
}

void LineUpBoard::paint(const Painter& painter) const {
    painter.fill(kBenchPanel, kPanel, Rounding::top(kPanelRadius));
    painter.text("Bench", Point{54, 109}, caption());
    paintPitch(painter);
}

void LineUpBoard::tick() {
    for (BoardSlot* slot : slots) {
        slot->highlight = highlightOf(*slot);
        slot->opacity = isDimmed(slot->slot) ? kDimmed : 1;
    }
}

void LineUpBoard::pointerEvent(const PointerEvent& event) {
    // A cancelled press must not end in a swap or an arrow later. After a release `subply` is left
    // to the handlers of the slot or handle beneath.
    if (event.type == PointerEvent::Type::Cancel) subply.reset();
    if (event.type == PointerEvent::Type::Cancel || event.type == PointerEvent::Type::Release) btnMoveUp();
}

void LineUpBoard::addSlots() {
    auto& bench = add<Bench>(numSquad(game.atm().squad));
    for (int slot = 0; slot <= maxPly; ++slot) {
        slots[slot] = isStarter(slot) ? &addStarter(slot) : &bench.row(slot);
        Node& btnPly = slots[slot]->btnPly;
        btnPly
            .onOver([this, slot] {
                // Runs during a drag as well, so the selection follows the pointer and
                // `highlightOf` knows the slot that a drop would hit.
                slotUnderPointer = slot;
                onSelect(slot);
            })
            .onOut([this] { slotUnderPointer.reset(); })
            .onPress([this, slot] { btnPlyDown(slot); })
            .onRelease([this, slot] { btnPlyUp(slot); });
    }
}

BoardSlot& LineUpBoard::addStarter(int slot) {
    auto& starter = add<BoardSlot>(slot);
    // Set directly, because `glideTo` would leave a lag from the corner of the stage.
    starter.box = kStarterSlot.moved(starterPlace(game.atm().teamInfo.formation, slot));
    // Staggers the starters in pairs: slots 0 and 1 enter at 1, slot 10 at 6.
    starter.enter(1 + slot / 2);
    return starter;
}

Node& LineUpBoard::addHandle(std::string handleName, RunArrow arrow) {
    auto& handle = add<Clip>(std::move(handleName), kHandle, [arrow](const Painter& painter, int shown) {
        paintHandle(painter, arrow, shown == 2);
    });
    handle.onOver([this, &handle, arrow] {
        handle.stopAt(2);
        dragged.offerArrow(arrow);
    });
    handle.onOut([this, &handle] {
        handle.stopAt(1);
        dragged.offerArrow({});
    });
    handle.onRelease([this, arrow] {
        // Emptying `subply` as it is read lets one press toggle at most one arrow; with no slot
        // pressed nothing happens.
        if (const std::optional<int> pressed = std::exchange(subply, {})) onArrow(*pressed, arrow);
    });
    return handle.hide();
}

void LineUpBoard::btnPlyDown(int slot) {
    subply = slot;
    dragged.pickUp(game, slot);
    onPickUp();
    // Run arrows belong to starters, so a pressed substitute gets no handles.
    if (!isStarter(slot)) return;
    slots[slot]->showPressed(true);
    showHandlesBeside(*slots[slot]);
}

void LineUpBoard::btnPlyUp(int slot) {
    // Letting go over the pressed slot is a tap and asks for no swap. Otherwise `subply` is
    // already empty when `onDrop` runs.
    if (subply != slot) onDrop(std::exchange(subply, {}).value_or(slot), slot);
}

void LineUpBoard::btnMoveUp() {
    // Clears every starter, since `subply` may be empty by now and no longer tell which one was
    // pressed.
    for (int slot = 0; slot < kStarters; ++slot) slots[slot]->showPressed(false);
    btnPlyAtt1->hide();
    btnPlyDef1->hide();
}

void LineUpBoard::showHandlesBeside(const BoardSlot& starter) {
    const double top = starter.box.y - kHandlesTuck;
    const Rect left{starter.box.x + kHandlesTuck - kHandle.w, top, kHandle.w, kHandlesHeight};
    const Rect right{starter.box.right() - kHandlesTuck, top, kHandle.w, kHandlesHeight};
    // On a tie the handles go to the right.
    const Rect place = coveredBy(left) < coveredBy(right) ? left : right;
    btnPlyAtt1->show().box = kHandle.moved(place.origin());
    btnPlyDef1->show().box = kHandle.moved({place.x, place.bottom() - kHandle.h});
}

/// The area of starters that handles there would hide or crowd. Off the pitch is worse than any.
double LineUpBoard::coveredBy(const Rect& handles) const {
    if (handles.x < kBoardPitch.x || handles.right() > kBoardPitch.right()) return kStage.w * kStage.h;
    double covered = 0;
    for (int slot = 0; slot < kStarters; ++slot) {
        // The pressed starter is counted too, but he overlaps both places by the same 4 + 16 units
        // of width, so he does not sway the choice.
        const Rect overlap = slots[slot]->box.clippedTo(handles.inset(-kElbowRoom, 0));
        covered += overlap.w * overlap.h;
    }
    return covered;
}

std::optional<Color> LineUpBoard::highlightOf(const BoardSlot& slot) const {
    // `subply` can outlast a press that ended in a tap, so the dragged player's visibility tells
    // whether one is still going on.
    const bool dragging = dragged.visible && subply;
    if (dragging && slot.slot != *subply) {
        // An empty `slotUnderPointer` differs from any slot number, so no target is marked between
        // slots.
        if (slot.slot != slotUnderPointer) return {};
        return swapBetween(game, *subply, slot.slot) == Swap::Refused ? kCoral : kGood;
    }
    if (dragging || (marksSelection && slot.slot == game.matchDay.seletply)) return kSky;
    return {};
}

bool LineUpBoard::isDimmed(int slot) const {
    const Substitutions& substitutions = game.matchDay.substitutions;
    const bool benchIsSpent = time == BoardTime::InMatch && substitutions.left() == 0;
    // Dims the slot whose player is in the air, whoever has been taken off, and in a match the
    // whole bench once no substitution is left.
    return (dragged.isLifted() && slot == subply) || isTakenOff(substitutions, slot) ||
           (benchIsSpent && !isStarter(slot));
}

}  // namespace boots
