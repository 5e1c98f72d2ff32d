/*
 * Lists the steps of the ladder on the left and shows the selected one in detail on the right,
 * with a button to play that club again where this is allowed. List taps and the two arrows all go
 * through select, which sets the selection, rebuilds the children of `details` and decides on the
 * button. Steps count from 0 and index the career's `leg`, while the texts show them from 1. The
 * step equal to the career's week is the match still to be played.
 */
#include "club/screens/history_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "club/match_start.h"
#include "club/screens/cup_mark.h"
#include "club/season_review.h"
#include "widgets/badges.h"
#include "widgets/figures.h"
#include "widgets/links.h"

namespace boots {
namespace {

constexpr Point kStoreButton{644, 16};
constexpr Rect kListHeader{16, 92, 692, 48};
constexpr Rect kList{16, 140, 692, 440};
constexpr double kRowHeight = 52;
constexpr double kSwipeDivisor = 10;

constexpr Rect kWeekColumn{8, 0, 56, kRowHeight};
constexpr Rect kCrestColumn{72, 5, 42, 42};
constexpr Rect kTeamColumn{126, 0, 396, kRowHeight};
constexpr Rect kResultColumn{540, 0, 128, kRowHeight};

constexpr Rect kPreviousButton{720, 16, 64, 64};
constexpr Rect kNextButton{1056, 16, 64, 64};
constexpr Rect kWeekPicker{720, 16, 400, 64};
constexpr Rect kClubCard{720, 92, 400, 372};
constexpr Rect kCardsPanel{720, 472, 400, 76};

std::string teamText(const TeamRecord& club) {
    return fmt::format("{} [{}]", isolated(club.teamInfo.teamName), club.teamInfo.strength);
}

// A cup week is marked even while its result is empty, and then reads just " (cup)".
std::string lastResult(const CareerState& career, int step) {
    return career.resultIn(step) + (isCupWeek(step) ? " (cup)" : "");
}

std::string weekText(int step) {
    return fmt::format("Week {}", step + 1);
}

}  // namespace

// The arrows and the challenge button are kept outside `details`. A click on an arrow ends in
// select, which empties that node, and would otherwise remove the very button being handled.
HistoryScreen::HistoryScreen(ScreenContext& context)
    : Screen(context),
      lstFixture(add<StripedList>("lstFixture", kList, kRowHeight, kSwipeDivisor)),
      details(add<Node>("", kStage).enter(1)),
      btnPrevColor(add<Button>("btnPrevColor", kPreviousButton, ButtonLook{.icon = "back"})),
      btnNextColor(add<Button>("btnNextColor", kNextButton, ButtonLook{.icon = "next"})),
      btnChallenge(add<Button>("btnChallenge", kPrimaryAction, primary("Challenge again"))) {
    career().HistoryTm = 0;
    addBackButton("btnToMenu2", "History").onClick([this] { moveTo(ScreenId::hubScreen); });
    addStoreButton(*this, kStoreButton, context);
    btnPrevColor.onClick([this] { select(selected - 1); });
    btnNextColor.onClick([this] { select(selected + 1); });
    btnChallenge.onPress([this] { btnChallengeClick(); });
    addList();
    // Opens on the last step played. In week 0 there is none, so the limit of 0 selects the first
    // match instead of step -1.
    select(std::max(career().week - 1, 0));
}

void HistoryScreen::addList() {
    add<Drawing>("", kListHeader, [](const Painter& painter) {
        paintListHeader(painter, {0, 0, kListHeader.w, kListHeader.h});
        painter.text("Wk", kWeekColumn, tf0.centred());
        painter.text("Team [strength]", kTeamColumn, tf0);
        painter.text("Last result", kResultColumn, tf0.right());
    });
    lstFixture.paintRow = [this](const Painter& painter, int step) { paintStep(painter, step); };
    // The row as plain text, with tabs between the columns. It should tell the same as paintStep
    // draws.
    lstFixture.rowText = [this](int step) {
        return fmt::format("{}\t{}\t{}", step + 1, teamText(clubAt(step)), lastResult(career(), step));
    };
    lstFixture.onSelect = [this](int step) { select(step); };
    // One row more than the weeks played, for the next match: week 5 gives rows 0 to 5.
    lstFixture.setRowCount(career().week + 1);
    // Comes after the row count is set, as the furthest scroll depends on it. The newest rows are
    // in view first.
    lstFixture.scrollTo(lstFixture.maxScroll());
}

void HistoryScreen::paintStep(const Painter& painter, int step) const {
    const Color color = step == career().week ? kSky : kWhite;
    painter.text(std::to_string(step + 1), kWeekColumn, headline(28, kMist).centred());
    painter.picture(crestArt(clubAt(step).teamInfo.kit), kCrestColumn);
    painter.text(teamText(clubAt(step)), kTeamColumn, tf.in(color));
    painter.text(lastResult(career(), step), kResultColumn,
                 strong(24, isCupWeek(step) ? kGold : color).right());
}

// The step must lie between 0 and the career's week, as nothing here checks it before it indexes
// `leg`. The arrows keep to this by hiding at their ends, the list by its row count.
void HistoryScreen::select(int step) {
    selected = step;
    lstFixture.selected = step;
    lstFixture.reveal(step);
    // Has to be settled before showClub, which reads the button's visibility to choose the note in
    // its place.
    btnChallenge.show(canRechallenge(career(), step));
    details.removeChildren();
    showWeekPicker();
    showClub();
}

// The arrows end at the last step played; the next match is reached through the list. In week 5
// with step 4 selected, the middle reads "Last week" between "Week 4" and "Week 6", and the right
// arrow is hidden. With step 5 selected, it reads "Week 6" with "Week 5" before it and nothing
// after.
void HistoryScreen::showWeekPicker() {
    const int lastWeek = career().week - 1;
    btnPrevColor.show(selected > 0);
    btnNextColor.show(selected < lastWeek);

    constexpr TextStyle kNeighbour = body(16, kMist).centred();
    auto& picker = details.add<Panel>("", kWeekPicker, kInk);
    picker.add<Label>("txtCtmWeek0", {70, 0, 66, 64}, kNeighbour, selected > 0 ? weekText(selected - 1) : "");
    picker.add<Label>("txtCtmWeek", {140, 0, 120, 64}, headline(32).centred(),
                      selected == lastWeek ? "Last week" : weekText(selected));
    picker.add<Label>("txtCtmWeek2", {264, 0, 66, 64}, kNeighbour,
                      selected <= lastWeek ? weekText(selected + 1) : "");
}

void HistoryScreen::showClub() {
    const TeamRecord& club = clubAt(selected);
    const std::string result = career().resultIn(selected);
    auto& card = details.add<Panel>("", kClubCard, kChalk);
    card.add<Picture>("", Rect::around({200, 108}, 216, 216), glowArt(kKitColors[club.teamInfo.kit].shirt));
    card.add<Crest>("icnCrestB", Rect::around({200, 108}, 168, 168), club.teamInfo.kit).enter();
    card.add<CupMark>("iconFixCup", Point{340, 16}).setTie(isCupWeek(selected));
    card.add<Label>("txtBtmName", {22, 200, 356, 48}, headline(40, kInk).centred(), club.teamInfo.teamName);
    card.add<LevelBadge>("txtBtmLvl", {171, 250, 58, 26}, teamLevel(club));
    auto& score = card.add<Panel>("", {110, 290, 180, 66}, kInk);
    score.add<Label>("txtCtmResult", score.area(), digits(36).centred(), result);
    // An empty result means the match is still to come, so a note fills the score panel.
    if (result.empty()) score.add<Label>("", score.area(), caption().centred(), "Not played yet");

    const int toCollect = playersToCollect(game(), career().leg[selected]);
    const Rect line{88, 0, 296, kCardsPanel.h};
    auto& cards = details.add<Panel>("", kCardsPanel);
    cards.add<Picture>("", {10, 6, 72, 64}, Art("props/market")).opacity = toCollect > 0 ? 1 : 0.4;
    // This label and the next share one place, so at most one of them may hold text: the count
    // above zero, the note at zero.
    cards.add<Label>("txtCtmCard", line, strong(24, kGold),
                     toCollect > 0 ? fmt::format("Players to collect: {}", toCollect) : "");
    if (toCollect == 0) cards.add<Label>("", line, body(22, kMist), "No cards left to win here");

    // The note below stands where the button would be. A refusal for any step but the current one
    // is put down to the cup, so a new reason in canRechallenge would need a text of its own here.
    if (btnChallenge.visible) return;
    details.add<Label>(
        "", kPrimaryAction, body(20, kMist).centred(),
        selected == career().week ? "This is your next match" : "A cup tie cannot be played again");
}

void HistoryScreen::btnChallengeClick() {
    // The match is set up before the move, so that the line-up screen finds it ready.
    rechallenge(game(), selected);
    moveTo(ScreenId::lineUpScreen);
}

}  // namespace boots
