/*
 * Shows the side's tactics as five choosers, a picture of the passing style and two buttons. It
 * reads the game and writes nothing to it: the owner handles the steps, changes the tactics and
 * then calls `showChoices` or `showMarking` to bring the texts up to date. `slideIn` moves the
 * whole panel on or off the stage by way of `Gliding`.
 */
#include "matchday/board/tactics_panel.h"

#include <fmt/core.h>

#include "base/text.h"
#include "matchday/scouting.h"
#include "widgets/player_card.h"

namespace boots {
namespace {

constexpr PerFormation<std::string_view> arrTactic1{
    {"4 - 4 - 2", "4 - 3 - 3", "4 - 5 - 1", "3 - 5 - 2", "3 - 4 - 3", "5 - 3 - 2", "5 - 4 - 1"}};
constexpr EnumArray<ArrowPreset, std::string_view, kArrowPresetCount> arrTactic2{
    {"Edited", "-", "Middle", "Wings", "Counter", "All attacks", "All defences"}};
constexpr EnumArray<PassingStyle, std::string_view, kPassingStyleCount> arrTactic3{
    {"Normal", "Left", "Right", "Both sides", "Long ball"}};
// Has to keep the order of `PassingStyle`, as `arrTactic3` does, or picture and text would
// disagree.
constexpr std::array<std::string_view, kPassingStyleCount> kPassingPictures{"normal", "left", "right",
                                                                            "both-sides", "long-ball"};

constexpr Rect kFirstChooser{8, 8, 296, 64};
constexpr double kChooserPitch = 70;
constexpr Rect kSave{312, 8, 80, 64};
// Stands beside choosers 2 to 4, from 78 down to 282, where the fourth ends (8 + 3 * 70 + 64).
constexpr Rect kPassing{312, 78, 80, 204};
constexpr Rect kToggle{312, 288, 80, 64};

void paintPassing(const Painter& painter, int frame) {
    // Frames count from 1 and the pictures from 0; `showChoices` adds the 1 that is taken off
    // here.
    painter.picture(Art(fmt::format("line-up/passing-{}", kPassingPictures[frame - 1])),
                    Point{kPassing.w / 2, kPassing.h / 2});
}

Color shootColor(int shoot) {
    if (shoot >= 10) return tfColor7;
    return shoot >= 7 ? tfColor6 : tfColor1;
}

}  // namespace

void SaveButton::showSaved(bool saved) {
    frame = saved ? 2 : 1;
    // The saved state drops the icon to make room for the tick that `paint` draws.
    look.icon = saved ? "" : "save";
}

void SaveButton::paint(const Painter& painter) const {
    Button::paint(painter);
    if (frame != 2) return;
    // Adding the button's depth lets the tick sink with the face while the button is pressed.
    const Point mark = face().centre() + Point{0, depth() * kTravel - 11};
    painter.disc(mark, 14, kGood);
    painter.picture(icon("tick", kInk), mark, 0.65);
}

TacticsPanel::TacticsPanel(const Game& game)
    : Gliding("Switcher", kPlayerCard),
      cmbTactic1(addChooser(1, "Formation")),
      cmbTactic2(addChooser(2, "Run arrows")),
      cmbTactic3(addChooser(3, "Passing")),
      cmbTactic4(addChooser(4, "Marking", true)),
      cmbTactic5(addChooser(5, "Key player", true)),
      btnSave(add<SaveButton>("btnSave", kSave)),
      btnsBtmFomationToggle(
          add<Button>("btnsBtmFomationToggle", kToggle, ButtonLook{.icon = "eye", .stacked = true})),
      game(game),
      animPassing(add<Clip>("animPassing", kPassing, paintPassing)) {}

void TacticsPanel::slideIn(bool inView) {
    // Off stage the panel begins at the right edge. Its box moves at once and just the picture
    // glides, so the place it leaves is free for taps straight away.
    glideTo({inView ? kPlayerCard.x : kStage.right(), kPlayerCard.y});
}

void TacticsPanel::showChoices() {
    const TeamTactics& tactics = game.tactics.atmTactics;
    cmbTactic1.value.text = arrTactic1[game.atm().teamInfo.formation];
    cmbTactic2.value.text = arrTactic2[tactics.arrowPreset];
    cmbTactic3.value.text = arrTactic3[tactics.passingStyle];
    animPassing.stopAt(static_cast<int>(tactics.passingStyle) + 1);

    // Looked up by slot and not by player, so after a swap in that slot the next call shows the
    // newcomer and his shooting.
    const PlayerRecord& keyPlayer = game.playerAt(game.atm(), tactics.keyPlayerSlot());
    const int shoot = keyPlayer.abilities[Ability::Shoot];
    cmbTactic5.value.text = initial(keyPlayer.profile.givenName) + '.' + keyPlayer.profile.surname;
    cmbTactic5.detail.text = std::to_string(shoot);
    cmbTactic5.detail.style.color = shootColor(shoot);
}

void TacticsPanel::showMarking(std::string_view link) {
    const int markingOption = game.tactics.atmTactics.markingOption;
    if (markingOption == 0) {
        cmbTactic4.value.text = "No marking";
        // Without this the last marker's name would stay under "No marking". The return also keeps
        // option 0 from `markingPair`.
        cmbTactic4.detail.text.clear();
        return;
    }
    const MarkingPair pair = markingPair(markingOption);
    cmbTactic4.value.text = opponentStarter(game, pair.opponentSlot).profile.surname;
    // The chooser's value names the opponent who is marked, its detail our own player who marks
    // him, after the link text.
    cmbTactic4.detail.text =
        std::string(link) + isolated(game.playerAt(game.atm(), pair.markerSlot).profile.surname);
}

Chooser& TacticsPanel::addChooser(int number, std::string title, bool hasDetail) {
    return add<Chooser>(
        fmt::format("cmbTactic{}", number), kFirstChooser.moved({0, (number - 1) * kChooserPitch}),
        std::move(title),
        Chooser::Names{"btnTacticPrev", "btnTacticNext", "txtTactic", hasDetail ? "txtTactic2" : ""});
}

}  // namespace boots
