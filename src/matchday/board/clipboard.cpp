/*
 * Builds the board, card, tactics and opponent as children and joins them by callbacks. A child
 * reports a step, a drop or an arrow; a handler here changes the game, which the board, tactics
 * and opponent hold by reference, and then has the affected views read it again. So the change has
 * to come before the redraw. `formationRefresh` and `refreshArrows` also take back the saved mark,
 * while `showSquad` leaves it alone.
 */
#include "matchday/board/clipboard.h"

namespace boots {
namespace {

constexpr Rect kBenchCrest{25, 98, 22, 22};
constexpr Rect kSwitcherButton{720, 556, 92, 68};
constexpr Rect kSaveButton{820, 556, 84, 68};
constexpr int kCardDelay = 10;  ///< by then the tactics have covered its place

/// Lets a chooser step `value` through its `count` choices, and then runs its change step.
template <class T>
void wireChooser(Chooser& chooser, T& value, int count, const Node::Handler& change) {
    // The handler keeps a reference to `value`, which must therefore outlive the chooser; the
    // callers pass fields of the game. `change` is copied.
    chooser.onStep([&value, count, change](int step) {
        value = cycled(value, step, count);
        change();
    });
}

}  // namespace

Clipboard::Clipboard(Game& game, BoardTime time, double middleWidth)
    : Node("", kStage),
      game(game),
      time(time),
      fixture(add<FixtureBar>(game, middleWidth)),
      btnSwitcher(add<Button>("btnSwitcher", kSwitcherButton,
                              ButtonLook{.text = "Tactics", .icon = "sliders", .stacked = true})),
      btnSave(add<SaveButton>("btnSave", kSaveButton)) {
    add<Crest>("icnCrest", kBenchCrest, game.matchDay.jersey[Side::A]);
    adopt(dragged);
    btnSave.nameText("txtSave");
    for (SaveButton* button : {&btnSave, &Switcher.btnSave}) {
        button->onRelease([this] {
            // Within the constructor a plain `game` would be the parameter, which this lambda does
            // not capture.
            saveBest11(this->game);
            showSaved(true);
        });
    }
    btnSwitcher.onClick([this] { showPanel(true); });
    Switcher.btnsBtmFomationToggle.onRelease([this] { btnsBtmFomationToggleUp(); });
    wireBoard();
    wireChoosers();
    showOpening();
}

void Clipboard::showSquad() {
    btnsFomation.formationRefresh();
    btnsBtmFomation.colourAgainstBothSides();
    Switcher.showChoices();
    Switcher.showMarking();
    displayAbility();
}

void Clipboard::wireBoard() {
    btnsFomation.onSelect = [this](int slot) { select(slot); };
    btnsFomation.onPickUp = [this] { showPanel(false); };
    btnsFomation.onDrop = [this](int subply, int tarply) { btnPlyAllUp(subply, tarply); };
    btnsFomation.onArrow = [this](int slot, RunArrow arrow) {
        // Toggled first, because `refreshArrows` reads the arrows back from the game. The pointer
        // may have selected a neighbour on its way to the handle, so the slot is selected again.
        toggleArrow(game, slot, arrow);
        select(slot);
        refreshArrows();
    };
}

void Clipboard::wireChoosers() {
    TeamTactics& tactics = game.tactics.atmTactics;
    const Handler showChoices = [this] { Switcher.showChoices(); };
    wireChooser(Switcher.cmbTactic1, game.atm().teamInfo.formation, kFormationCount,
                [this] { formationRefresh(); });
    wireChooser(Switcher.cmbTactic2, tactics.arrowPreset, kArrowPresetCount, [this] { refreshArrows(); });
    wireChooser(Switcher.cmbTactic3, tactics.passingStyle, kPassingStyleCount, showChoices);
    wireChooser(Switcher.cmbTactic4, tactics.markingOption, kMarkingOptionCount, [this] {
        Switcher.showMarking();
        // The marker appears in the names view, so a new marking brings that view back even if the
        // ratings were showing.
        btnsBtmFomation.showNames();
    });
    wireChooser(Switcher.cmbTactic5, tactics.keyPlayer, kStarters, showChoices);
}

/// The opponent board always opens on the names.
void Clipboard::showOpening() {
    formationRefresh();
    refreshArrows();
    // Has to follow `formationRefresh`, which writes the marking with the default link through
    // `showSquad`.
    if (time == BoardTime::InMatch) Switcher.showMarking("mark by");
    btnsBtmFomation.showNames();
    // Slot 0 keeps the colour that `formationRefresh` has just given it by way of
    // `colourAgainstBothSides`.
    btnsBtmFomation.colourAgainstOwnSide(1);
    showPanel(true);

    // One after another, so that no single frame has all their pictures to make.
    fixture.enter(1);
    Switcher.enter(2);
    btnsBtmFomation.enter(4);
    card.enter(kCardDelay);
}

void Clipboard::formationRefresh() {
    showSquad();
    showSaved(false);
}

void Clipboard::refreshArrows() {
    btnsFomation.refreshArrows();
    Switcher.showChoices();
    showSaved(false);
}

void Clipboard::displayAbility() {
    const PlayerCode code = game.atm().squad[game.matchDay.seletply];
    card.displayAbility(code, game.ply[code], game.atm().teamInfo.kit);
}

void Clipboard::select(int slot) {
    game.matchDay.seletply = slot;
    displayAbility();
}

void Clipboard::btnPlyAllUp(int subply, int tarply) {
    const Swap swap = substitution(game, subply, tarply, time);
    if (swap != Swap::Refused) {
        // This glide survives the `formationRefresh` below: `glideTo` adds the distance moved to
        // the lag, which is nothing for a slot that stays in place.
        btnsFomation.showSwap(subply, tarply);
        if (onSwap) onSwap(swap, subply, tarply);
    }
    // Runs after a refused swap too, and then redraws the unchanged squad.
    formationRefresh();
    recountStrength(game);
    fixture.showLevels();
}

void Clipboard::btnsBtmFomationToggleUp() {
    // Read before the view changes, since `showRatings` and `showNames` both flip this answer.
    const bool toRatings = btnsBtmFomation.isBtmFomationToggle();
    if (toRatings) {
        btnsBtmFomation.showRatings();
    } else {
        btnsBtmFomation.showNames();
        formationRefresh();
    }
    btnsBtmFomation.colourAgainstOwnSide(toRatings ? 0 : 1);
}

// The panel and the card share one place. With the panel away the card is seen, so the board marks
// the slot that the card describes.
void Clipboard::showPanel(bool inView) {
    Switcher.slideIn(inView);
    btnSwitcher.frame = inView ? 2 : 1;
    btnSwitcher.enabled = !inView;
    btnsFomation.marksSelection = !inView;
}

void Clipboard::showSaved(bool saved) {
    btnSave.showSaved(saved);
    Switcher.btnSave.showSaved(saved);
}

}  // namespace boots
