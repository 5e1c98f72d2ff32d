/*
 * Puts the tactics board on the stage before a match and asks for confirmation before leaving it.
 * The confirmation is built once, hidden, and stays in the tree; "Start" fills in the tip and
 * shows it, and "Back" hides it again with the board as it was. The second button asks
 * decideKickOff where the week leads: to a match, a week of rest or the end of the season.
 */
#include "matchday/screens/line_up_screen.h"

#include "matchday/board/clipboard.h"
#include "matchday/kick_off_decision.h"
#include "matchday/line_up_tips.h"

namespace boots {
namespace {

constexpr Rect kMatchBadge = Rect::around(kFixtureBar.centre(), 52, 52);
constexpr Rect kRecovery{kBoardPitch.x, 596, kBoardPitch.w, 24};
constexpr Color kOnTurf{0xCDEBD6};

constexpr Color kDuskSky{0x3B3F96};
constexpr Color kDuskHorizon{0xF2867A};
constexpr Rect kPortrait{720, 16, 400, 356};
// Portrait and manager both end at y 372, where the tip card begins, so the three read as one
// panel. Move one and the others must follow.
constexpr Rect kManager{720, 64, 400, 308};
constexpr Rect kTipCard{720, 372, 400, 172};
constexpr Rect kConfirmationBack{720, 556, 184, 68};

/// The board stays readable under it, since the tip is about the board.
void paintConfirmationGround(const Painter& painter) {
    painter.fill(kStage.inset(-16), kInk.faded(0.4));
    painter.fill(kSideColumn.inset(-4), kNight, kPanelRadius + 4);
    painter.gradient(kPortrait, kDuskSky, kDuskHorizon, Rounding::top(kPanelRadius));
    painter.picture(glowArt(), kPortrait.centre() + Point{0, 20}, 3.6);
}

}  // namespace

LineUpScreen::LineUpScreen(ScreenContext& context) : Screen(context) {
    context.ads.setBannerVisible(false);
    // Runs before the clipboard is made, since that is built from the same game.
    beginLineUp(game());

    addBackButton("btnToMenu").onClick([this] { moveTo(ScreenId::hubScreen); });
    Node& extras = add<Clipboard>(game(), BoardTime::BeforeMatch, kMatchBadge.w).extras();
    extras.add<MatchBadge>("icnCup1", kMatchBadge, career());
    extras.add<Label>("txtMinusDate2", kRecovery, body(18, kOnTurf).centred(),
                      nextRecoveryText(career().diffDays));
    extras.add<Button>("btnToMatch2", kClipboardAction, primary("Start")).nameText("txtPlay").onPress([this] {
        btnToMatch2Click();
    });
    addConfirmation();
}

void LineUpScreen::addConfirmation() {
    // The screen's tree owns the node; this pointer and txtTips merely refer into it and are set
    // before a button can use them.
    confirmation = &add<Node>("", kStage).hide();
    confirmation->add<Drawing>("txtBG", kStage, paintConfirmationGround).solid = true;

    auto& manager = confirmation->add<KitFigure>("", kManager, 2);
    manager.setKit(userKit());
    manager.breathes = true;
    // Added after the manager and before the label, so the card lies between the two.
    confirmation->add<Drawing>("", kStage, [](const Painter& painter) {
        painter.fill(kTipCard, kChalk, Rounding::bottom(kPanelRadius));
    });
    txtTips =
        &confirmation->add<Label>("txtTips", kTipCard.inset(24), strong(28, kDarkText).centred().wrapped());

    confirmation->add<Button>("btnToMenuBack", kConfirmationBack, ButtonLook{.text = "Back", .icon = "back"})
        .onClick([this] { confirmation->hide(); });
    // One flag picks both the icon and the frame, which keeps them in step.
    const bool cupLook = career().cupWeek();
    confirmation->add<Button>("btnToMatch", kClipboardAction, primary("Kick off", cupLook ? "cup" : "play"))
        .onPress([this] { btnToMatchClick(); })
        .frame = cupLook ? 2 : 1;
}

void LineUpScreen::btnToMatch2Click() {
    // The tip is worked out at the press and not when the screen is built, because the line-up may
    // have been changed on the board in between.
    txtTips->text = lineUpTip(game());
    confirmation->show().enter();
}

void LineUpScreen::btnToMatchClick() {
    // Settled first, so that the interstitial of challenge mode comes after the decision whichever
    // road is taken.
    const KickOffRoad road = decideKickOff(game());
    if (career().challengeMode) context.ads.showInterstitial();
    // All three roads return, and there is no default, so a compiler can warn when a new road is
    // added without a screen.
    switch (road) {
        case KickOffRoad::Match: return moveTo(ScreenId::matchLoadingScreen);
        case KickOffRoad::RestWeek: return moveTo(ScreenId::loadingScreen);
        case KickOffRoad::SeasonEnd: return moveTo(ScreenId::seasonEndScreen);
    }
}

}  // namespace boots
