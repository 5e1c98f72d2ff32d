#pragma once

#include "display/controls.h"
#include "state/game.h"
#include "widgets/buttons.h"

namespace boots {

/// The opponent's eleven in their formation, attacking to the left. It takes no taps. It keeps its toggle's
/// label in step with its view, so that the label always names the view that the next press shows.
class OpponentBoard : public Node {
public:
    OpponentBoard(const Game& game, Button& toggle);

    /// The names view, with the marked opponent's marker: the toggle then offers the ratings.
    void showNames();

    /// Each one's rating and scouting tag: the toggle then offers the names.
    void showRatings();

    /// The next press of the toggle shows the ratings.
    bool isBtmFomationToggle() const { return isBtmFomationToggle_; }

    /// Picks out those who are strong for this match, as every redraw of the user's board does.
    void colourAgainstBothSides();

    /// Picks out those who are strong for their own team, from a lineup slot on.
    void colourAgainstOwnSide(int firstSlot);

protected:
    void paint(const Painter& painter) const override;

private:
    void offer(bool ratingsNext);

    const Game& game;
    Button& toggle;
    bool isBtmFomationToggle_ = true;
    std::array<Label*, kStarters> textbnam{};
};

}  // namespace boots
