#pragma once

#include "display/controls.h"
#include "matchday/line_up.h"

namespace boots {

/// What follows the pointer while a slot is pressed: the player, held clear of the finger, and a sign of
/// what letting go would do.
class DraggedPlayer : public Node {
public:
    DraggedPlayer();

    void pickUp(const Game& game, int slot);

    /// The arrow whose handle the pointer is over, if any.
    void offerArrow(std::optional<RunArrow> arrow);

    /// The pointer has strayed too far for a tap.
    bool isLifted() const { return visible && liftedAt.has_value(); }

protected:
    void paintChildren(const Painter& painter) const override;
    void pointerEvent(const PointerEvent& event) override;

private:
    void paintPlayer(const Painter& painter) const;

    PlayerCode code = emptyCode;
    int kit = 0;
    std::string surname;
    Point pressedAt;
    std::optional<int> liftedAt;
    Node& btnDrag;
    Clip& btnDrag2;  ///< frame 1 a swap, 2 the attack arrow, 3 the defence arrow
};

}  // namespace boots
