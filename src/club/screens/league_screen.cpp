/*
 * Lays out the league page once, in the constructor, from the career as it stands on arrival. The
 * heading, table, fixtures and cup panel are added as child nodes that read the game through the
 * screen's context, and no code here refreshes a figure later. In the cup tie, side A is the
 * user's club and side B the club that the current cup round points to. The two buttons wired here
 * lead to the hub and to the division ladder.
 */
#include "club/screens/league_screen.h"

#include "club/screens/club_heading.h"
#include "club/screens/league_table.h"
#include "club/screens/season_fixtures.h"
#include "club/season_review.h"
#include "widgets/badges.h"
#include "widgets/figures.h"
#include "widgets/links.h"

namespace boots {
namespace {

constexpr Rect kWeek{720, 16, 120, 60};
constexpr Rect kDivisionsButton{848, 16, 200, 64};
constexpr Point kStoreButton{1056, 16};
constexpr Point kTable{16, 92};
constexpr Rect kFixtures{720, 92, 400, 452};
constexpr Rect kCupPanel{16, 500, 692, 80};
constexpr Rect kCupStatus{84, 12, 124, 20};
constexpr Rect kCupTie{216, 8, 380, 64};
constexpr Rect kCupHonours{604, 12, 80, 20};
constexpr double kCupNameWidth = 114;  ///< each side's, short of the "vs" in the middle

constexpr int kKnockedOutFrame = kCupRounds + 2;  ///< after one frame for each count of rounds won

/// One side of the cup tie: the crest at the outer end, then the name over the strength.
void addCupSide(Node& tie, const TeamInfo& club, Side side) {
    const bool isUser = side == Side::A;
    const Align align = isUser ? Align::Left : Align::Right;
    // The sides mirror each other in the 380 wide tie: name A spans 60 to 174 and name B 206 to
    // 320, which leaves 32 in the middle for the "vs".
    const Rect name{isUser ? 60.0 : kCupTie.w - 60 - kCupNameWidth, 8, kCupNameWidth, 26};
    tie.add<Crest>(isUser ? "icnCupCrestA" : "icnCupCrestB", {isUser ? 8.0 : kCupTie.w - 56, 8, 48, 48},
                   club.kit);
    tie.add<Label>(isUser ? "txtCupNameA" : "txtCupNameB", name, strong(20).aligned(align), club.teamName);
    tie.add<Label>(isUser ? "txtCupStrengthA" : "txtCupStrengthB", name.moved({0, 23}),
                   headline(22, kMist).aligned(align), std::to_string(club.strength));
}

}  // namespace

LeagueScreen::LeagueScreen(ScreenContext& context) : Screen(context) {
    addHeader();
    add<LeagueTable>("lstLeague", kTable, game());
    add<SeasonFixtures>("lstFixtureScroll", kFixtures, game()).enter(2);
    addCupPanel();
    add<Button>("btnToMenu", kPrimaryAction, primary("To the club")).onClick([this] {
        moveTo(ScreenId::hubScreen);
    });
}

void LeagueScreen::addHeader() {
    addClubHeading(*this, context);
    addStoreButton(*this, kStoreButton, context);

    auto& week = add<Panel>("", kWeek, kInk);
    week.add<Label>("", {16, 0, 52, kWeek.h}, caption(), "Week");
    // The career counts weeks from 0, so week 0 reads as 1.
    week.add<Label>("txtWeek", {68, 0, 40, kWeek.h}, headline(40).centred(),
                    std::to_string(career().week + 1));

    auto& divisions = add<Button>("btnToLeagueList", kDivisionsButton);
    divisions.add<DivisionBadge>("animLeague2", {4, 0, 60, 60}, career().legDivision);
    divisions.add<Label>("", {68, 0, 100, 59}, headline(28), "Divisions");
    divisions.add<Picture>("", {168, 18, 23, 23}, icon("next"));
    divisions.enter().onClick([this] { moveTo(ScreenId::divisionLadderScreen); });
}

void LeagueScreen::addCupPanel() {
    const CupMode& cup = career().cupMode;
    const bool isOut = cup.knockedOut();
    auto& animCup = add<Panel>("animCup", kCupPanel);
    animCup.enter(5);
    // Frames count from 1: no round won gives frame 1, and kCupRounds won gives kCupRounds + 1.
    // Going out takes the frame after those, however many rounds were won before.
    animCup.frame = isOut ? kKnockedOutFrame : cup.cupRound + 1;
    animCup.add<Picture>("", {10, 6, 66, 68}, Art(isOut ? "results/cup-missed" : "results/cup-won"));
    animCup.add<Label>("", kCupStatus, caption(isOut ? kCoral : kMist), isOut ? "Knocked out" : "The cup");
    animCup.add<Label>("txtCupStatus", {kCupStatus.x, 32, kCupStatus.w, 38},
                       headline(32, isOut ? kMist : kGold), cupProgress(cup));

    auto& tie = animCup.add<Panel>("", kCupTie, kInk);
    addCupSide(tie, game().atm().teamInfo, Side::A);
    // The count of rounds won doubles as the index into the draw: after two wins, cup[2] names the
    // opponent.
    addCupSide(tie, game().tm[career().cup[cup.cupRound]].teamInfo, Side::B);
    // Once kCupRounds rounds are won there is no tie left to play, so the "vs" is dropped.
    if (cup.cupRound < kCupRounds) tie.add<Label>("", tie.area(), headline(24, kMist).centred(), "vs");

    // These two labels belong to the screen and not to animCup, so the panel's origin has to be
    // added: 604, 12 becomes 620, 512. They also take no part in the panel's entrance.
    const Rect honours = kCupHonours.moved(kCupPanel.origin());
    add<Label>("", honours, caption().centred(), "Cups won");
    add<Label>("txtCupHistory", honours.moved({0, 29}), headline(32).centred(),
               std::to_string(cup.cupHonour));
}

}  // namespace boots
