#pragma once

#include "matchday/board/gliding.h"
#include "matchday/line_up.h"
#include "widgets/badges.h"

namespace boots {

inline constexpr Rect kStarterSlot{0, 0, 96, 112};
inline constexpr Rect kBenchSlot{0, 0, 160, 80};

/// A run arrow of the board, 21 long.
void paintRunArrow(const Painter& painter, Point centre, RunArrow arrow, double size = 1);

/// One lineup slot: a starter's bust over his plate, or a row of the bench.
class BoardSlot : public Gliding {
public:
    explicit BoardSlot(int slot);

    void showPlayer(const Game& game, BoardTime time);

    /// For starters only.
    void showArrows(ArrowPair arrows);
    void showPressed(bool pressed);

    const int slot;
    std::optional<Color> highlight;  ///< of the selected slot, or the one under a dragged player
    Node& btnPly;

private:
    struct Layout;

    const Layout& layout() const;
    Node& addButton();
    void paintStarter(const Painter& painter) const;
    void paintBenchRow(const Painter& painter) const;

    PlayerCode code = emptyCode;
    int kit = 0;
    bool takenOff = false;
    Label& txtPlyPos;
    Label& txtPlyAby;
    Gauge& barstm;
    Label& txtName;
    Clip& iconUserStar;
    Clip* arow = nullptr;
    Clip* pressedArrow = nullptr;
};

}  // namespace boots
