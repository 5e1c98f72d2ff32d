#pragma once

#include "matchday/board/bench.h"
#include "matchday/board/dragged_player.h"

namespace boots {

inline constexpr Rect kBoardPitch{184, 92, 524, 532};

/// The user's squad: the eleven in their formation and the bench beside them. It turns presses and drags
/// into requests and changes nothing itself.
class LineUpBoard : public Node {
public:
    LineUpBoard(const Game& game, BoardTime time, DraggedPlayer& dragged);

    void formationRefresh();
    void refreshArrows();

    /// Lets two players who have changed places be seen to do so.
    void showSwap(int from, int to);

    std::function<void(int slot)> onSelect;
    Handler onPickUp;
    std::function<void(int subply, int tarply)> onDrop;
    std::function<void(int slot, RunArrow arrow)> onArrow;

    bool marksSelection = false;

protected:
    void paint(const Painter& painter) const override;
    void tick() override;
    void pointerEvent(const PointerEvent& event) override;

private:
    void addSlots();
    BoardSlot& addStarter(int slot);
    Node& addHandle(std::string handleName, RunArrow arrow);
    void btnPlyDown(int slot);
    void btnPlyUp(int slot);
    void btnMoveUp();
    void showHandlesBeside(const BoardSlot& starter);
    double coveredBy(const Rect& handles) const;
    std::optional<Color> highlightOf(const BoardSlot& slot) const;
    bool isDimmed(int slot) const;

    const Game& game;
    const BoardTime time;
    DraggedPlayer& dragged;
    std::array<BoardSlot*, maxPly + 1> slots{};
    Node* btnPlyAtt1 = nullptr;
    Node* btnPlyDef1 = nullptr;
    std::optional<int> subply;  ///< the slot last pressed, until a swap is tried or an arrow toggled
    std::optional<int> slotUnderPointer;
};

}  // namespace boots
