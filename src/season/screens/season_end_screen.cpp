/*
 * Shows the finished season on one stage: podium, manager with a speech balloon, a league card and
 * a cup card. The header's `season` member calls closeLeagueSeason while the screen is being
 * constructed, so honours, promotion and prize money are already booked when the nodes are added.
 * The add methods then read both the returned outcome and the changed career. Building this screen
 * is therefore what closes the season, and a second one for the same season would pay and promote
 * again. The finish picks the look through kLooks, and the button leads on to the cup summary.
 */
#include "season/screens/season_end_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "data/leagues.h"
#include "season/screens/festivities.h"

namespace boots {
namespace {

constexpr Rect kEmblem{320, 130, 300, 310};  ///< stands on the plinth
constexpr Point kRibbon{470, 540};
constexpr Rect kManager{30, 222, 220, 360};
constexpr Rect kBalloon{60, 116, 220, 108};
constexpr Rect kLeagueCard{720, 16, 400, 288};
constexpr Rect kCupCard{720, 316, 400, 228};

struct FinishLook {
    const char* status;
    const char* emblem;
    Color ribbon;
    Color skyWash;
    Mood mood;
};

// Indexed by Finish, so the rows must keep the enum's order: Champion, Promoted, Stays.
constexpr EnumArray<Finish, FinishLook, 3> kLooks{{{
    {"Congrats!", "league-title", kGold, Color{0x0D1533}.faded(0.6), Mood::Glad},
    {"Next", "league-medal", kGood, Color{0x2F80F5}.faded(0.25), Mood::Glad},
    {"Continue", "league-clipboard", kMist, kNight.faded(0.6), Mood::Calm},
}}};

std::string cupStatusText(int cupRound) {
    // Counts back from the winner, whose cupRound equals kCupRounds. Otherwise cupRound counts
    // from 0, so the default case adds 1: a club out at cupRound 0 reads "round 1".
    switch (kCupRounds - cupRound) {
        case 0: return "Winner!";
        case 1: return "Knocked-out in Finals";
        case 2: return "Knocked-out in Semi-finals";
        default: return fmt::format("Knocked-out in round {}", cupRound + 1);
    }
}

const char* textlegDivNext(const SeasonOutcome& season) {
    if (season.finish == Finish::Stays) return "in current division";
    return season.reachedTheTop ? "Thanks \n for playing" : "to next division";
}

void paintWinnerMark(const Painter& painter, int frame) {
    painter.picture(resultArt(frame == 1 ? "mark-up" : "mark-level"), Rect{0, 0, 56, 56});
}

void paintSpeech(const Painter& painter, int frame) {
    painter.picture(resultArt("speech").with("tint", frame == 1 ? kGood : kChalk), Point{});
}

// In the card's own coordinates: a strip 64 high that keeps 12 clear at the sides and the bottom.
// For the league card, 288 high and 400 wide, that gives y 212 to 276 and a width of 376.
Rect prizeBox(const Rect& card) {
    return {12, card.h - 76, card.w - 24, 64};
}

}  // namespace

// `season` is initialised after the Screen base and before this body, so each add method may rely
// on it.
SeasonEndScreen::SeasonEndScreen(ScreenContext& context) : Screen(context) {
    addPodium();
    if (season.finish == Finish::Champion) {
        add<ConfettiCannons>(context.decoration, kEmblem.centre(), userKit(), 6);
    }
    addManager();
    addHeader();
    addLeagueCard();
    addCupCard();
    add<Button>("btn42", kPrimaryAction, primary(kLooks[season.finish].status))
        .nameText("txtlegDivStatus")
        .onClick([this] { btn42Click(); });
}

void SeasonEndScreen::paint(const Painter& painter) const {
    paintGroundUnder(painter, userKit(), kLooks[season.finish].skyWash, kNight.faded(0.3));
    if (season.finish == Finish::Promoted) paintBalloons(painter, {40, 0, 640, kStage.h}, userKit(), age);
    // The rays and the confetti both start from the emblem's centre, (470, 285), and follow
    // kEmblem if it moves. The fireworks' area and kRibbon have numbers of their own and must be
    // moved by hand.
    if (season.finish == Finish::Champion) {
        paintFireworks(painter, {330, 110, 340, 110}, age);
        paintRays(painter, kEmblem.centre(), 270, age);
    }
}

void SeasonEndScreen::addHeader() {
    addClubHeader(*this, game().atm());
    add<Picture>("", {160, 54, 32, 30}, shirtArt(userKit()));
    add<Label>("txtAtmSquad", {198, 56, 80, 26}, headline(22),
               fmt::format("{}/25", numSquad(game().atm().squad)));
}

void SeasonEndScreen::addPodium() {
    // The painter below keeps this reference and runs long after the method has returned, so it
    // has to refer to the static table and not to a local copy.
    const FinishLook& look = kLooks[season.finish];
    const auto paintEmblem = [this, &look](const Painter& painter, int) {
        // Coordinates here are local to the clip: (150, 310) is the middle of its lower edge,
        // where the emblem meets the plinth.
        paintOnPlinth(painter, resultArt(look.emblem), {kEmblem.w / 2, kEmblem.h}, userKit(), age);
        if (season.finish != Finish::Stays) paintSparkles(painter, {kEmblem.w / 2, kEmblem.h / 2}, 180, age);
    };
    // Frames count from 1: Champion 1, Promoted 2, Stays 3. The painter ignores the frame, since
    // `look` has already chosen the emblem.
    add<Clip>("animLeague", kEmblem, paintEmblem, static_cast<int>(season.finish) + 1);

    const int place = game().atm().leagueLine.leaguePos;
    add<Ribbon>("txtAtmLeg", kRibbon, look.ribbon,
                season.finish == Finish::Champion ? "Champion" : ordinal(place));
}

void SeasonEndScreen::addManager() {
    KitFigure& manager = add<KitFigure>("", kManager, 1.4);
    manager.setKit(userKit());
    manager.mood = kLooks[season.finish].mood;
    manager.breathes = true;
    manager.enter(1);  // a frame after the podium and the washed ground, which fill the first

    // A club that reached the top has no next division to go to, so it gets the plain balloon
    // (frame 2) even when it finished as champion.
    const bool movesUp = season.finish != Finish::Stays && !season.reachedTheTop;
    add<Clip>("animBalloon", kBalloon, paintSpeech, movesUp ? 1 : 2).enter(10);
    add<Label>("txtMsg", {kBalloon.x + 10, kBalloon.y + 8, kBalloon.w - 20, 68}, strong(24, kInk).centred(),
               textlegDivNext(season))
        .enter(10);
}

void SeasonEndScreen::addLeagueCard() {
    const LeagueLine& line = game().atm().leagueLine;
    Node& card = add<Panel>("", kLeagueCard).enter(1);  // with the manager
    card.add<Label>("", {20, 12, 100, 40}, headline(32, kMist), "Division");
    card.add<Label>("txtlegDiv", {114, 12, 80, 40}, headline(32),
                    std::string(textlegDiv(season.playedDivision)));
    // The division just played has to come from `season`, because closing the season has already
    // overwritten the career's legDivision.
    card.add<DivisionBadge>("animLeague2", {44, 54, 104, 104}, season.playedDivision);
    // Frame 1 draws the upward mark and 2 the level one. The mark enters at 8, between the old
    // badge and the new one at 14, so the card reads from left to right.
    card.add<Clip>("icnWinner", {172, 78, 56, 56}, paintWinnerMark, season.finish == Finish::Stays ? 2 : 1)
        .enter(8);
    // By now the career holds the new division, so this is next season's badge. It equals the
    // first one if the club stays.
    card.add<DivisionBadge>("", {252, 54, 104, 104}, career().legDivision).enter(14);
    card.add<Label>("", {228, 22, 152, 20}, caption().centred(), "Next season").enter(14);
    card.add<Label>("txtAtmLegResult", {20, 166, 360, 38}, strong(28).centred(),
                    fmt::format("{}W {}D {}L - {}Pts", line.wins, line.draws, line.losses, line.points));
    addPrize(card, "txtAtmMoney1", prizeBox(kLeagueCard), season.income1);
}

void SeasonEndScreen::addCupCard() {
    // Still last season's result. startNextSeason sets it back to 0, so that must not run before
    // this card is built.
    const int cupRound = career().cupMode.cupRound;
    const bool won = cupRound == kCupRounds;
    Node& card = add<Panel>("", kCupCard).enter(2);
    card.add<Picture>("animCup", {12, 12, 128, 130}, inKit(cupArt(won), userKit())).frame = won ? 1 : 2;
    card.add<Label>("", {152, 20, 118, 40}, headline(32, kMist), "Cup stage");
    card.add<Label>("txtCupDiv", {266, 20, 40, 40}, headline(32), std::to_string(cupRound + 1));
    card.add<Label>("txtCupStatus", {152, 64, 232, 72}, (won ? headline(56, kGold) : strong(26)).wrapped(),
                    cupStatusText(cupRound));
    addPrize(card, "txtAtmMoney2", prizeBox(kCupCard), season.income2);
}

void SeasonEndScreen::btn42Click() {
    moveTo(ScreenId::cupSummaryScreen);
}

}  // namespace boots
