#pragma once

#include "matchday/board/fixture_bar.h"
#include "matchday/board/line_up_board.h"
#include "matchday/board/opponent_board.h"
#include "matchday/board/tactics_panel.h"
#include "widgets/player_card.h"

namespace boots {

/// What the screen that carries a clipboard has left for its main button.
inline constexpr Rect kClipboardAction{912, 556, 208, 68};

/// All that the user picks his side with, before a match and in its pauses: board, card, tactics and the
/// opponent. It makes the changes that they ask for and keeps them in step.
class Clipboard : public Node {
public:
    /// `middleWidth` is kept free in the middle of the fixture bar.
    Clipboard(Game& game, BoardTime time, double middleWidth);

    /// After the squad has been changed from outside.
    void showSquad();

    /// After each swap that was made.
    std::function<void(Swap swap, int subply, int tarply)> onSwap;

    /// Holds what a screen adds over the board, under the player being dragged.
    Node& extras() { return extras_; }

private:
    void wireBoard();
    void wireChoosers();
    void showOpening();
    void formationRefresh();
    void refreshArrows();
    void displayAbility();
    void select(int slot);
    void btnPlyAllUp(int subply, int tarply);
    void btnsBtmFomationToggleUp();
    void showPanel(bool inView);
    void showSaved(bool saved);

    Game& game;
    const BoardTime time;
    const std::shared_ptr<DraggedPlayer> dragged = std::make_shared<DraggedPlayer>();
    FixtureBar& fixture;
    PlayerCard& card = add<PlayerCard>();
    TacticsPanel& Switcher = add<TacticsPanel>(game);
    OpponentBoard& btnsBtmFomation = add<OpponentBoard>(game, Switcher.btnsBtmFomationToggle);
    LineUpBoard& btnsFomation = add<LineUpBoard>(game, time, *dragged);
    Button& btnSwitcher;
    SaveButton& btnSave;
    Node& extras_ = add<Node>("", kStage);
};

}  // namespace boots
