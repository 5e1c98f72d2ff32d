/*
 * Builds the strip's widgets once and refreshes them from the scene on each tick. The constructor
 * lays the bar, then the clock, the substitutions and both club ends, and keeps pointers to the
 * widgets that change. `tick()` writes through those pointers, so it can run only after all of
 * them are set. Kits, names and the competition are read once at construction, while clock, levels
 * and scores are read anew each time.
 */
#include "matchday/view/scoreboard.h"

#include <cctype>

#include "matchday/view/substitution_icon.h"

namespace boots {
namespace {

constexpr Rect kMainPlate{0, 0, 686, 51};
constexpr Rect kSubsPlate{694, 0, 104, 51};
constexpr Rect kCompetitionPlate{806, 0, 72, 51};
constexpr Rect kClock{8, 8, 98, 36};
constexpr Rect kBar{111, 4, 572, 44};
constexpr Rect kScoreWell{343, 4, 108, 44};

// Side A's; side B's mirror them.
constexpr Rect kCrest{116, 7, 38, 38};
constexpr Rect kName{161, 7, 168, 24};
constexpr Rect kLevel{161, 29, 80, 18};
constexpr Rect kKitStripe{335, 4, 8, 44};
constexpr Rect kScore{347, 6, 44, 40};

constexpr int kPopTicks = 12;

enum BarLook { kLeagueBar = 1, kCupBar, kFriendlyBar };

// Reflects side A's box in the bar's centre line, x = 111 + 572 / 2 = 397, so the score box from
// 347 to 391 becomes 403 to 447 for side B.
Rect forSide(Side side, const Rect& box) {
    return side == Side::A ? box : box.mirrored(kBar.centre().x);
}

void paintBar(const Painter& painter, int look) {
    const Color accent = look == kCupBar ? kGold : kGood;
    painter.fill(kBar, look == kLeagueBar ? kChalk : kChalk.mixed(accent, 0.4), 11);
    painter.fill(kScoreWell, kInk);
    painter.fill(Rect::around(kScoreWell.centre(), 10, 4), kMist, 2);
    // A faint 8 in the score's own box and digit size looks like the unlit segments behind the
    // figure.
    for (const Side side : kSides)
        painter.text("8", forSide(side, kScore), digits(30, kWhite.faded(0.1)).centred());
    if (look == kLeagueBar) return;
    painter.fill(kCompetitionPlate, kInk, Rounding::bottom(kButtonRadius));
    // The cup moves 14 to the left to make room for the round number that `addBar()` sets beside
    // it; the star stays centred.
    painter.picture(icon(look == kCupBar ? "cup" : "star", accent),
                    kCompetitionPlate.centre() - Point{look == kCupBar ? 14.0 : 0.0, 0}, 0.9);
}

}  // namespace

Scoreboard::Scoreboard(const MatchScene& scene) : Node("", kBox), scene(scene) {
    addBar();
    txtClock = &add<Label>("txtClock", kClock, digits(22));
    add<SubstitutionIcon>(kSubsPlate, scene.game().matchDay.substitutions, Rounding::bottom(kButtonRadius));
    for (const Side side : kSides) clubs[side] = addClub(side);
    Scoreboard::tick();
}

void Scoreboard::addBar() {
    const CareerState& career = scene.game().career;
    const BarLook competitive = career.cupWeek() ? kCupBar : kLeagueBar;
    // A friendly takes precedence over what the week would give, even in a cup week.
    Clip& barTop = add<Clip>("barTop", area(), paintBar, career.isFriendly ? kFriendlyBar : competitive);
    if (!career.cupTie()) return;
    barTop.add<Label>("txtCup", {kCompetitionPlate.x + 38, 10, 28, 32}, headline(28, kGold).centred(),
                      std::to_string(career.cupMode.cupRound + 1));
}

Scoreboard::ClubEnd Scoreboard::addClub(Side side) {
    const bool isA = side == Side::A;
    const Align align = isA ? Align::Left : Align::Right;
    const int kit = scene.game().matchDay.jersey[side];
    add<Drawing>("", area(), [side, kit](const Painter& painter) {
        painter.fill(forSide(side, kKitStripe), kKitColors[kit].shirt);
    });
    add<Crest>(isA ? "icnCrestA" : "icnCrestB", forSide(side, kCrest), kit);
    add<Label>(isA ? "txtAtmName" : "txtBtmName", forSide(side, kName), headline(22, kInk).aligned(align),
               scene.game().club(side).teamInfo.teamName);
    // The label starts with the current score, so the first `tick()` sees no change and a board
    // opened at 2-1 does not pop.
    return {&add<Label>(isA ? "txtAtmScore" : "txtBtmScore", forSide(side, kScore), digits(30).centred(),
                        std::to_string(scene.match01().score()[side])),
            &add<LevelBadge>(isA ? "txtAtmLvl" : "txtBtmLvl", forSide(side, kLevel), 0,
                             strong(16, kSlate).aligned(align))};
}

void Scoreboard::paint(const Painter& painter) const {
    painter.fill(kMainPlate, kInk, Rounding::bottom(kButtonRadius));
}

void Scoreboard::tick() {
    txtClock->text = scene.txtClock();
    // The cast keeps a negative `char` out of `isdigit`, where it would be undefined behaviour.
    // Text that does not begin with a digit, empty text included, gets the headline font.
    const bool isMinute = std::isdigit(static_cast<unsigned char>(txtClock->text[0])) != 0;
    txtClock->style = (isMinute ? digits(22) : headline(28)).in(scene.clockColor()).centred();
    for (const Side side : kSides) {
        clubs[side].txtLvl->setLevel(teamLevel(scene.game().club(side)));
        showScore(side);
    }
}

void Scoreboard::showScore(Side side) {
    ClubEnd& club = clubs[side];
    const std::string score = std::to_string(scene.match01().score()[side]);
    // The comparison must come before the text is overwritten, or no goal would be noticed. The
    // scale then falls from 1.6 to 1 over 12 ticks; the initial `scoredAt` of -100 puts that pop
    // in the past.
    if (score != club.txtScore->text) club.scoredAt = age;
    club.txtScore->text = score;
    club.txtScore->scale = lerp(1.6, 1, easeOut(progress(age, club.scoredAt, kPopTicks)));
}

}  // namespace boots
