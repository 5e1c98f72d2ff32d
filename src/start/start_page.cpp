/*
 * Shows what the user can start or continue, as decided by the state of the saved career. The
 * constructor reads a preview of the save first, and the rest of the layout follows from it: a
 * sound save gets the continue button with its summary, a damaged one gets a notice in the same
 * place, and a missing one leaves the tickets alone. Choosing a ticket writes the mode into the
 * career before the creation screens open. Continuing loads nothing here but leaves that to the
 * resume gate.
 */
#include "start/start_page.h"

#include <fmt/core.h>

#include "start/mode_ticket.h"
#include "start/scenes.h"
#include "widgets/badges.h"
#include "widgets/figures.h"
#include "widgets/links.h"

namespace boots {
namespace {

constexpr Rect kManager{76, 212, 300, 360};
constexpr Point kStoreButton{1056, 16};
constexpr Point kFirstTicket{440, 96};
constexpr double kTicketGap = 16;
// With the drop the tickets end at 536, which would run into the continue button at 516. Without
// it they end at 496 and leave a gap of 20.
constexpr double kLoneTicketsDrop = 40;  ///< with nothing below them the tickets move to the middle
constexpr Rect kContinue{440, 516, 680, 108};
constexpr Rect kSavedClub{8, 8, 436, 87};  ///< within the continue button

/// What became of a damaged career, by how setting it aside went.
constexpr EnumArray<SetAside, std::string_view, 3> kDamageNotices{{
    "The saved career is damaged and cannot be loaded. It has been kept under another name.",
    "The saved career is damaged and cannot be loaded. Storage is full, so it could not be kept under "
    "another name: it stays as it is, and nothing is saved over it.",
    "The saved career is damaged and cannot be loaded. Its folder would not let it be kept under another "
    "name: it stays as it is, and nothing is saved over it.",
}};

void paintContinueLabel(const Painter& painter) {
    // The text returns the box it filled, so the icon keeps its distance of 24 whatever the width
    // of the word.
    const Rect words = painter.text("Continue", Point{22, 44}, headline(48, kInk));
    painter.picture(icon("play", kInk), Point{words.right() + 24, 44}, 1.2);
}

}  // namespace

StartPage::StartPage(ScreenContext& context)
    : Screen(context),
      saved(previewSavedCareer(game().database, context.storage)),
      btnPrevFrame(add<Button>("btnPrevFrame", kContinue, ButtonLook{.kind = ButtonKind::Primary})),
      preview(add<Node>("", kContinue)) {
    auto& manager = add<KitFigure>("", kManager, 1.55);
    manager.setKit(kPosterKit);
    manager.breathes = true;
    addStoreButton(*this, kStoreButton, context);
    addModeTickets();
    // The button is made in every state and merely hidden unless the save is sound, so `tick` can
    // ask for its depth at any time.
    btnPrevFrame.onClick([this] { btnPrevFrame0Click(); }).show(saved.state == SaveState::Sound);
    if (saved.state == SaveState::Sound) {
        career().cupMode = saved.cupMode;
        addPreview();
    } else if (saved.state == SaveState::Damaged) {
        reportDamage();
    }
}

void StartPage::addModeTickets() {
    const Rect first{kFirstTicket.x,
                     kFirstTicket.y + (saved.state == SaveState::Missing ? kLoneTicketsDrop : 0),
                     ModeTicket::kWidth, ModeTicket::kHeight};
    // One button at a time is given the primary look. With a sound save that is the continue
    // button; otherwise it is the challenge ticket, while the league ticket stays plain in both
    // cases.
    const ButtonKind kind = saved.state == SaveState::Sound ? ButtonKind::Plain : ButtonKind::Primary;
    add<Label>("", {first.x + 4, first.y - 62, 560, 48}, headline(40), "Choose your career");
    add<ModeTicket>("btnNextFrame", first, true, kind).onClick([this] { btnNextFrameClick(); }).enter(1);
    add<ModeTicket>("btnLeague", first.moved({first.w + kTicketGap, 0}), false, ButtonKind::Plain)
        .onClick([this] { btnLeagueClick(); })
        .enter(3);
}

void StartPage::addPreview() {
    preview.add<Panel>("", kSavedClub, kInk);
    auto& icnCrestA = preview.add<Crest>("icnCrestA", {16, 15, 72, 72}, saved.club.teamInfo.kit);
    icnCrestA.add<Node>("icnCrest", icnCrestA.area()).frame = icnCrestA.frame;
    preview.add<Label>("txtName", {98, 18, 270, 36}, headline(32), saved.club.teamInfo.teamName);
    preview.add<LevelBadge>("txtAtmLvl", {98, 58, 58, 26}, teamLevel(saved.club));
    // Weeks are stored from 0 and shown from 1, so a stored 0 reads "Week 1". The match badge
    // below takes the stored number as it is.
    preview.add<Label>("txtWeek", {166, 58, 200, 26}, body(20, kMist),
                       fmt::format("Week {}", saved.week + 1));
    preview.add<MatchBadge>("icnCup1", {376, 25, 52, 52}).setMatch(saved.week, saved.cupMode.cupRound);
    // Starts at 444, where the saved club's panel ends, and is 228 wide, which leaves 8 free at
    // the right of the 680 wide button.
    preview.add<Drawing>("loadButton", {kSavedClub.right(), 8, 228, kSavedClub.h}, paintContinueLabel);
}

void StartPage::reportDamage() {
    // Runs while the page is being built, because the notice has to tell how it went. The outcome
    // is the index into `kDamageNotices`, whose rows must therefore keep the order of `SetAside`.
    const SetAside outcome = setAsideDamagedCareer(game(), context.storage);
    auto& panel = add<Panel>("", kContinue, kChalk);
    panel.add<Drawing>("", panel.area(), [](const Painter& painter) {
        painter.fill({0, 0, 80, kContinue.h}, kCoral, Rounding::left(kPanelRadius));
        painter.picture(icon("close", kInk), Point{40, kContinue.h / 2}, 1.4);
    });
    panel.add<Label>("txtDamaged", {100, 12, 560, 84}, body(24, kInk).wrapped(),
                     std::string(kDamageNotices[outcome]));
}

void StartPage::paint(const Painter& painter) const {
    paintStartScene(painter, StartScene::Title);
}

void StartPage::tick() {
    // Set from the resting position on each tick and not added to the last one, so the summary
    // cannot drift away from the button. The two are separate nodes, and nothing else here makes
    // them sink together.
    preview.box.y = kContinue.y + btnPrevFrame.depth() * Pressable::kTravel;
}

void StartPage::btnNextFrameClick() {
    // Must be set before the creation screens are built: the favourite club screen reads it in its
    // constructor to place the club's name.
    career().challengeMode = true;
    moveTo(ScreenId::createPlayerScreen);
}

void StartPage::btnLeagueClick() {
    career().challengeMode = false;
    moveTo(ScreenId::createPlayerScreen);
}

// `saved` is just a preview and is not turned into the running career here. The gate reads the
// storage again and comes back to this page if the load fails.
void StartPage::btnPrevFrame0Click() {
    career().joinPly = {};
    moveTo(ScreenId::resumeGate);
}

}  // namespace boots
