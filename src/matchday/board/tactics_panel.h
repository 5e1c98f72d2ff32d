#pragma once

#include "matchday/board/gliding.h"
#include "state/game.h"
#include "widgets/buttons.h"

namespace boots {

/// Saves the best eleven. Frame 1 is the unsaved look, frame 2 the saved mark.
class SaveButton : public Button {
public:
    SaveButton(std::string name, const Rect& box)
        : Button(std::move(name), box, {.text = "SAVE", .stacked = true}) {}

    void showSaved(bool saved);

protected:
    void paint(const Painter& painter) const override;
};

/// The five choosers. It covers the player card, and slides off the stage to uncover it.
class TacticsPanel : public Gliding {
public:
    explicit TacticsPanel(const Game& game);

    void slideIn(bool inView);

    /// Every chooser's text but the marking's.
    void showChoices();

    /// `link` joins the two names.
    void showMarking(std::string_view link = "by");

    Panel& ground = add<Panel>("", area());
    Chooser& cmbTactic1;
    Chooser& cmbTactic2;
    Chooser& cmbTactic3;
    Chooser& cmbTactic4;
    Chooser& cmbTactic5;
    SaveButton& btnSave;
    Button& btnsBtmFomationToggle;

private:
    Chooser& addChooser(int number, std::string title, bool hasDetail = false);

    const Game& game;
    Clip& animPassing;
};

}  // namespace boots
