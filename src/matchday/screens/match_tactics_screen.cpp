/*
 * Lays the clipboard over the paused match, together with the score, the clock, a sound button and
 * an undo. Changes are made in the game itself; a swap of two starters is also passed to the
 * match, whose figures have to change places. The score and clock are read once, as the screen
 * opens, and "Play on" leads back to the live match.
 */
#include "matchday/screens/match_tactics_screen.h"

#include "matchday/screens/kept_backdrops.h"
#include "matchday/view/sound_button.h"
#include "matchday/view/substitution_icon.h"

namespace boots {
namespace {

constexpr Rect kScoreWell = Rect::around(kFixtureBar.centre(), 104, 56);
constexpr PerSide<Rect> kScores{{{{350, 23, 40, 32}, {406, 23, 40, 32}}}};
constexpr Rect kClock{350, 55, 96, 20};

// In the corners of the pitch, on either side of the goalkeeper.
constexpr Rect kSubstitutions{208, 532, 104, 48};
constexpr Rect kUndo{576, 516, 108, 64};

// The dash takes its height from the digits, whose centre is at 23 + 16 = 39, and not from the
// well, because the clock fills the lower part.
void paintScoreWell(const Painter& painter) {
    painter.fill(kScoreWell, kPanel, 12);
    painter.fill(Rect::around({kScoreWell.centre().x, kScores[Side::A].centre().y}, 10, 4), kMist, 2);
}

}  // namespace

// Members are built in the order of the class, so the undo snapshot is taken before the clipboard
// exists, and btnUndo can be added to the finished clipboard.
MatchTacticsScreen::MatchTacticsScreen(ScreenContext& context, MatchScene& scene)
    : Screen(context),
      scene(scene),
      clipboard(add<Clipboard>(game(), BoardTime::InMatch, kScoreWell.w)),
      btnUndo(clipboard.extras().add<Button>("btnUndo", kUndo, ButtonLook{.text = "Undo", .icon = "undo"})) {
    add<KeptBackdrops>(userKit());
    clipboard.onSwap = [this](Swap swap, int subply, int tarply) { swapMade(swap, subply, tarply); };
    btnUndo.onRelease([this] { btnUndoUp(); }).hide();

    Node& extras = clipboard.extras();
    extras.add<SubstitutionIcon>(kSubstitutions, game().matchDay.substitutions, kButtonRadius);
    extras.add<Button>("btn33a", kClipboardAction, primary("Play on")).onClick([this] { btn33aClick(); });
    addSoundButton(extras, kBackButton, scene).look.stacked = true;
    addScore();
    context.device.keepAwake(false);
}

void MatchTacticsScreen::addScore() {
    Node& extras = clipboard.extras();
    extras.add<Drawing>("", kStage, paintScoreWell);
    for (const Side side : kSides) {
        extras.add<Label>(side == Side::A ? "txtAtmScore" : "txtBtmScore", kScores[side],
                          digits(26).centred(), std::to_string(scene.match01().score()[side]));
    }
    extras.add<Label>("txtClock", kClock, caption(scene.clockColor()).centred(), scene.txtClock());
}

void MatchTacticsScreen::swapMade(Swap swap, int subply, int tarply) {
    // Other kinds of swap leave the figures where they stand.
    if (swap == Swap::Starters) scene.match01().swapFigures(subply, tarply);
    // The entrance plays for the first swap only; later ones find the button there already.
    if (!btnUndo.visible) btnUndo.show().enter();
}

void MatchTacticsScreen::btnUndoUp() {
    // The snapshot dates from the opening of the screen, so this goes back to that point and not
    // by a single swap.
    undo(game(), onArrival);
    btnUndo.hide();
    clipboard.showSquad();
}

void MatchTacticsScreen::btn33aClick() {
    scene.match01().Jersey();
    moveTo(ScreenId::liveMatchScreen);
}

}  // namespace boots
