/*
 * Shows how the user's cup run ended: the cup with its verdict, a row for each round, the prize
 * and the button to the next season. The constructor builds the widgets once, and paint draws the
 * ground behind them. Both follow the same two facts, the number of rounds won and whether that
 * won the cup.
 */
#include "season/screens/cup_summary_screen.h"

#include <fmt/core.h>

#include "season/income.h"
#include "season/screens/festivities.h"
#include "season/season_end.h"
#include "widgets/lists.h"

namespace boots {
namespace {

// The confetti, the rays and the glow are centred on this box too, so moving it moves them all.
constexpr Rect kCup{212, 96, 300, 310};  ///< stands on the plinth
constexpr Rect kStatus{16, 480, 692, 104};
constexpr Rect kRun{720, 16, 400, 452};
constexpr double kRunHeader = 60;
constexpr Rect kFirstTie{8, kRunHeader + 6, 384, 50};  ///< within the run
// Rows are 50 high, which leaves 5 between them. A seventh row would end at 66 + 6 * 55 + 50 =
// 446, just inside the panel's 452.
constexpr double kTiePitch = 55;
constexpr Rect kPrize{720, 480, 400, 64};

/// By rounds won.
constexpr std::array<const char*, kCupRounds + 1> kStatusTexts{
    "Knocked-out in \n1st game",
    "Knocked-out in \n2nd match",
    "Knocked-out in \n3rd match",
    "Knocked-out in \n4st match",
    "Knocked-out in round 5",
    "Knocked-out in \nSemi-finals",
    "Runner up!!",
    "Champion!",
};

void addTie(Node& row, const TeamInfo& opponent, const std::string& score, bool won) {
    row.add<Crest>("", {36, 4, 42, 42}, opponent.kit);
    row.add<Label>("", {86, 0, 200, row.box.h}, strong(22), opponent.teamName);
    row.add<Label>("", {290, 0, 52, row.box.h}, headline(28).right(), score);
    row.add<Picture>("", {348, 11, 28, 28}, won ? icon("tick", kGood) : icon("close", kCoral));
}

}  // namespace

CupSummaryScreen::CupSummaryScreen(ScreenContext& context) : Screen(context) {
    addCup();
    if (won) add<ConfettiCannons>(context.decoration, kCup.centre(), userKit(), 6);
    addClubHeader(*this, game().atm());
    addRun();
    addPrize(*this, "txtAtmMoney2", kPrize, cupPrize(cupRound, career().legDivision));
    add<Button>("btn42b", kPrimaryAction, primary("Next season")).onClick([this] { btn42bClick(); });
}

void CupSummaryScreen::paint(const Painter& painter) const {
    paintGroundUnder(painter, userKit(), won ? Color{0x5A1440}.faded(0.6) : kInk.faded(0.7),
                     kNight.faded(0.85));
    // Fireworks and rays are driven by the screen's age; the loser's glow stands still.
    if (won) {
        paintFireworks(painter, {70, 110, 590, 130}, age);
        paintRays(painter, kCup.centre(), 280, age);
    } else {
        painter.stretched(kCup.centre(), 2.5).faded(0.35).picture(glowArt(kMist), kCup.centre(), 2);
    }
}

void CupSummaryScreen::addCup() {
    // Coordinates here are relative to the clip, so the plinth point is the middle of its lower
    // edge, while paint works in screen coordinates. The lambda holds `this` and reads the age at
    // each drawing, so the clip must not outlive the screen.
    const auto paintCup = [this](const Painter& painter, int) {
        paintOnPlinth(painter, cupArt(won), {kCup.w / 2, kCup.h}, userKit(), age);
        if (won) paintSparkles(painter, {kCup.w / 2, kCup.h / 2}, 190, age);
    };
    add<Clip>("animCup", kCup, paintCup, won ? 1 : 2);
    // The count of rounds won is used directly as the index: 0 gives the knock-out in the first
    // game, 6 the lost final.
    add<Label>("txtCupStatus", kStatus, (won ? headline(80, kGold) : strong(40)).centred(),
               kStatusTexts[cupRound])
        .enter(8);
}

void CupSummaryScreen::addRun() {
    Node& run = add<Panel>("", kRun);
    run.add<Drawing>("", {}, [](const Painter& painter) {
        paintListHeader(painter, {0, 0, kRun.w, kRunHeader});
    });
    run.add<Label>("", {20, 0, 280, kRunHeader}, tf0.sized(28), "Cup rounds won");
    run.add<Label>("txtCupDiv", {320, 0, 60, kRunHeader}, tf0.sized(40).right(), std::to_string(cupRound));

    for (int round = 0; round < kCupRounds; ++round) {
        // The round after the last one won was played too, and lost. With cupRound 2, rows 1 and 2
        // get a tick, row 3 a cross and the rest "Not reached". A champion has won as many rounds
        // as there are, so no row shows a cross.
        const bool played = round <= cupRound;
        const int week = weekOfCupRound(round);
        Node& row = run.add<Panel>("", kFirstTie.moved({0, round * kTiePitch}), played ? kSecondRow : kNight);
        // Each row enters a little later than the one above it.
        row.enter(3 * round);
        row.add<Label>("", {8, 0, 24, kFirstTie.h}, headline(22, kMist).centred(), std::to_string(round + 1));
        if (!played) row.add<Label>("", {86, 0, 200, kFirstTie.h}, body(22, kSlate), "Not reached");
        // Opponent and score are looked up for played rounds only, by the week in which the round
        // fell.
        if (played)
            addTie(row, game().tm[career().opponentIn(week)].teamInfo, career().resultIn(week),
                   round < cupRound);
    }
}

void CupSummaryScreen::btn42bClick() {
    // The career is moved to the new season before the loading screen is opened.
    startNextSeason(career());
    moveTo(ScreenId::loadingScreen);
}

}  // namespace boots
