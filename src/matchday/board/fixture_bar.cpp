/*
 * Lays out two clubs as mirror images about a free middle and puts the cup round beside it. The
 * constructor adds the ground, then a crest, name and level for either side, and keeps pointers to
 * the level badges. `showLevels` reads the levels from the game again through those pointers, so
 * it has to be called after a change of strength.
 */
#include "matchday/board/fixture_bar.h"

#include "widgets/figures.h"

namespace boots {
namespace {

constexpr Rect kCrest{8, 6, 52, 52};
constexpr double kTextLeft = 70;
constexpr double kTextGap = 10;

struct ClubControls {
    const char* crest;
    const char* name;
    const char* level;
};

constexpr PerSide<ClubControls> kClubControls{
    {{{"icnCrestA", "txtAtmName", "txtAtmLvl"}, {"icnCrestB", "txtBtmName", "txtBtmLvl"}}}};

/// The opponent's half is the user's in a mirror.
Rect onSide(Side side, const Rect& box) {
    // The crest spans 8 to 60 on the left, so the opponent's starts at 620 - 60 = 560 and again
    // leaves 8 to the edge.
    return side == Side::A ? box : Rect{kFixtureBar.w - box.right(), box.y, box.w, box.h};
}

/// Frame 1 a league or ladder match, 2 a cup tie, 3 a friendly.
void paintBar(const Painter& painter, int frame) {
    const Rect bar{0, 0, kFixtureBar.w, kFixtureBar.h};
    painter.fill(bar, kInk, kPanelRadius);
    if (frame > 1) painter.outline(bar, frame == 2 ? kGold : kSky, 2, kPanelRadius);
}

}  // namespace

FixtureBar::FixtureBar(const Game& game, double middleWidth) : Node("", kFixtureBar), game(game) {
    addGround(middleWidth);
    for (const Side side : kSides) txtLvl[side] = &addClub(side, middleWidth);
    // The badges are made with level 0 and get their real levels here.
    showLevels();
}

void FixtureBar::showLevels() {
    for (const Side side : kSides) txtLvl[side]->setLevel(teamLevel(game.club(side)));
}

void FixtureBar::addGround(double middleWidth) {
    const CareerState& career = game.career;
    // A friendly comes first, so one played in a cup week still gets frame 3.
    auto& barTop = add<Clip>("barTop", area(), paintBar, career.isFriendly ? 3 : (career.cupWeek() ? 2 : 1));
    if (!career.cupTie()) return;
    // A middle of 100 gives 260 - 10 = 250: "Round" ends at 226 and its number begins at 230.
    const double right = (box.w - middleWidth) / 2 - kTextGap;
    barTop.add<Label>("", {right - 84, 37, 60, 20}, caption(kGold).right(), "Round");
    // `cupRound` counts from 0, the label from 1.
    barTop.add<Label>("txtCup", {right - 20, 37, 24, 20}, caption(kGold),
                      std::to_string(career.cupMode.cupRound + 1));
}

LevelBadge& FixtureBar::addClub(Side side, double middleWidth) {
    const ClubControls& names = kClubControls[side];
    const Align align = side == Side::A ? Align::Left : Align::Right;
    const double nameWidth = (box.w - middleWidth) / 2 - kTextLeft - kTextGap;
    add<Crest>(names.crest, onSide(side, kCrest), game.matchDay.jersey[side]);
    add<Label>(names.name, onSide(side, {kTextLeft, 7, nameWidth, 28}), headline(28).aligned(align),
               game.club(side).teamInfo.teamName);
    return add<LevelBadge>(names.level, onSide(side, {kTextLeft, 37, 60, 20}), 0,
                           strong(18, kMist).aligned(align));
}

}  // namespace boots
