/*
 * Follows the pointer with a picture of the pressed player. `pickUp` loads him and makes the node
 * visible, but `paintChildren` draws nothing until `pointerEvent` has seen the pointer leave the
 * tap square and set `liftedAt`. `offerArrow` then chooses between his picture with the swap sign
 * and a large arrow alone.
 */
#include "matchday/board/dragged_player.h"

#include "matchday/board/board_slot.h"
#include "widgets/figures.h"

namespace boots {
namespace {

constexpr double kTapRadius = 10;
constexpr int kLiftTicks = 4;
constexpr double kHeadroom = 132;  ///< nearer the top of the stage, the player stops rising with the pointer

// Measured from the pointer: the token ends at -120 + 98 = -22, so 22 units stay free above the
// finger.
constexpr Rect kToken{-54, -120, 108, 98};
constexpr Rect kNameTag{-54, -48, 108, 26};
constexpr Point kSign{52, -112};

void paintSign(const Painter& painter, int frame) {
    if (frame == 1) {
        painter.disc(kSign, 16, kInk);
        painter.picture(icon("swap"), kSign, 0.7);
        return;
    }
    const Point above{0, -68};
    const RunArrow arrow = frame == 2 ? RunArrow::Attack : RunArrow::Defend;
    painter.disc(above, 30, kChalk);
    painter.ring(above, 30, kInk, 3);
    paintRunArrow(painter, above, arrow, 1.8);
}

}  // namespace

DraggedPlayer::DraggedPlayer()
    : btnDrag(add<Drawing>("btnDrag", {}, [this](const Painter& painter) { paintPlayer(painter); })),
      btnDrag2(add<Clip>("btnDrag2", {}, paintSign)) {
    hide();
}

void DraggedPlayer::pickUp(const Game& game, int slot) {
    code = game.atm().squad[slot];
    kit = game.matchDay.jersey[Side::A];
    surname = game.ply[code].profile.surname;
    // Without this the next press would count as lifted from its start, and `isLifted` would dim
    // its slot.
    liftedAt.reset();
    show();
}

void DraggedPlayer::offerArrow(std::optional<RunArrow> arrow) {
    btnDrag2.stopAt(!arrow ? 1 : (*arrow == RunArrow::Attack ? 2 : 3));
    btnDrag.opacity = arrow ? 0 : 1;
}

void DraggedPlayer::paintChildren(const Painter& painter) const {
    if (!liftedAt) return;
    const double lifted = overshoot(progress(age + 1, *liftedAt, kLiftTicks));
    // With the pointer at y = 40 the picture is moved down by 132 - 40 = 92, which keeps the
    // token's top at 12 on the stage. From 132 downwards the shift is 0.
    Node::paintChildren(painter.translated({0, std::max(0.0, kHeadroom - box.y)}).stretched({}, lifted));
}

void DraggedPlayer::pointerEvent(const PointerEvent& event) {
    if (event.type == PointerEvent::Type::Press) {
        pressedAt = event.at;
    } else if (event.type != PointerEvent::Type::Move) {
        hide();
    } else if (!liftedAt && !Rect::around(pressedAt, 2 * kTapRadius, 2 * kTapRadius).contains(event.at)) {
        // The limit is a square of 20 by 20 about the press, so 9 across and 9 down is still a
        // tap. Coming back into it does not undo the lift.
        liftedAt = age;
    }
    box = {event.at.x, event.at.y};
}

void DraggedPlayer::paintPlayer(const Painter& painter) const {
    painter.fill(kToken.moved({0, 6}).inset(-3), kInk.faded(0.45), kPanelRadius);
    painter.gradient(kToken, kSky.mixed(kRaised, 0.4), kRaised, kButtonRadius);
    paintBust(painter, {0, kNameTag.y}, kit, code, 1.2);
    painter.fill(kNameTag, kChalk, Rounding::bottom(12));
    painter.outline(kToken.inset(-2), kChalk, 3, kPanelRadius);
    painter.text(surname, kNameTag.inset(6, 0), strong(20, kInk).centred());
}

}  // namespace boots
