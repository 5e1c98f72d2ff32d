#pragma once

#include "display/controls.h"
#include "state/game.h"

namespace boots {

/// The opponent's eleven in their formation, attacking to the left. It takes no taps.
class OpponentBoard : public Node {
public:
    explicit OpponentBoard(const Game& game);

    void showNames();
    void showRatings();

    /// Picks out those who are strong for this match, as every redraw of the user's board does.
    void colourAgainstBothSides();

    /// Picks out those who are strong for their own team, from a lineup slot on.
    void colourAgainstOwnSide(int firstSlot);

protected:
    void paint(const Painter& painter) const override;

private:
    const Game& game;
    std::array<Label*, kStarters> textbnam{};
};

}  // namespace boots
