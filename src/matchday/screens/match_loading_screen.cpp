/*
 * Sets up the match, then presents both clubs in front of the tunnel while a progress bar runs
 * with the timeline. The constructor must set up first, because shirts, names and stadium are read
 * from the match day afterwards. Once the entrances are over, painting also prepares the ground
 * and the result page's backdrop, so that the later pages need not make them on their first frame.
 */
#include "matchday/screens/match_loading_screen.h"

#include "matchday/pre_match.h"
#include "matchday/view/ground.h"
#include "widgets/badges.h"
#include "widgets/figures.h"
#include "widgets/links.h"

namespace boots {
namespace {

constexpr int kLinkFrame = 18;

/// Everything has come to rest by now, so a slow frame goes unseen.
constexpr int kPreparingTick = 24;

constexpr PerSide<double> kClubMiddle{{236, 900}};
constexpr double kFigureSize = 1.6;
constexpr Rect kMatchBadge{542, 64, 52, 52};
constexpr Rect kStadiumName{388, 548, 360, 32};
constexpr Rect kProgress{428, 598, 280, 10};

// The shirt colours are part of the art, so another pair of jerseys gives another picture.
Art tunnelArt(const MatchDay& matchDay) {
    return Art("line-up/tunnel")
        .with("home", kKitColors[matchDay.jersey[Side::A]].shirt)
        .with("away", kKitColors[matchDay.jersey[Side::B]].shirt);
}

/// The user leads his own side out, and its best player the other.
PlayerCode captainOf(const Game& game, Side side) {
    if (side == Side::A) return userCode;
    const Squad& squad = game.btm().squad;
    // The search stops after kStarters, which leaves the bench out. Among equals max_element
    // returns the first.
    return *std::max_element(squad.begin(), squad.begin() + kStarters, [&game](PlayerCode a, PlayerCode b) {
        return game.ply[a].profile.overall < game.ply[b].profile.overall;
    });
}

}  // namespace

MatchLoadingScreen::MatchLoadingScreen(ScreenContext& context) : Screen(context) {
    setUpMatch(game());
    for (const Side side : kSides) addClub(side);
    add<MatchBadge>("", kMatchBadge, career());
    add<Label>("", {508, 432, 120, 80}, headline(80).centred(), "vs").enter(8);
    add<Label>("", kStadiumName, strong(26).centred(), game().matchDay.textStadium);
    add<Drawing>("", kStage, [this](const Painter& painter) { paintProgress(painter); });
}

// Tests for equality and not for "at least", so later frames do not add the node again.
void MatchLoadingScreen::frameReached(int reached) {
    if (reached == kLinkFrame)
        add<Node>("btnApp9", kBackButton).onPress([this] { btnApp9Click(context); }).hide();
}

void MatchLoadingScreen::paint(const Painter& painter) const {
    const Art tunnel = tunnelArt(game().matchDay);
    // Drawn through the cache under the art's key, so the tunnel need not be composed afresh for
    // each frame.
    painter.cached(tunnel.key(), kStage, [&tunnel](const Painter& layer) { layer.picture(tunnel, Point{}); });
    // Until this tick the method paints the tunnel alone, which keeps the slow work away from the
    // entrances.
    if (age < kPreparingTick) return;
    prepareGround(painter, game().matchDay, game().settings.isHighQuality);
    paintStadiumBackdrop(painter.offstage(), userKit());  // for the result
}

void MatchLoadingScreen::addClub(Side side) {
    const int kit = game().matchDay.jersey[side];
    // The column is 380 wide, so taking off 190 centres it: side A covers 46 to 426 and side B 710
    // to 1090. Boxes inside are measured from its left edge, where 190 is the middle.
    auto& club = add<Node>("", {kClubMiddle[side] - 190, 0, 380, kStage.h});
    club.enter(side == Side::A ? 0 : 4);
    club.add<Crest>("", {142, 24, 96, 96}, kit);
    club.add<Label>("", {0, 126, club.box.w, 40}, headline(40).centred(),
                    game().club(side).teamInfo.teamName);
    club.add<LevelBadge>("", {161, 172, 58, 26}, teamLevel(game().club(side)));

    auto& captain = club.add<KitFigure>("", {0, 232, club.box.w, 400}, kFigureSize);
    captain.code = captainOf(game(), side);
    captain.mirrored = side == Side::B;
    captain.setKit(kit);
}

void MatchLoadingScreen::paintProgress(const Painter& painter) const {
    // The cast prevents a whole-number division, which would keep the bar at 0 until the end. At
    // frame 30 of 120 the share is 0.25: the bar is 70 wide, and the ball sits at x 498, turned by
    // 225 degrees.
    const double share = static_cast<double>(context.timeline.frame()) / context.timeline.run().lastFrame;
    const Rect done{kProgress.x, kProgress.y, kProgress.w * share, kProgress.h};
    painter.fill(kProgress.inset(-3), kInk, kProgress.h / 2 + 3);
    painter.fill(done, kVolt, kProgress.h / 2);
    painter.picture(ballArt(), Point{done.right(), done.centre().y}, 1.4, {.degrees = share * 900});
}

}  // namespace boots
