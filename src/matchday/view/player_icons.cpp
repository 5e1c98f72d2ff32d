/*
 * Moves, poses and paints the players' tokens. On each tick an icon steps towards its figure in
 * the engine, picks pose, lift and lean from that step and the state of play, and then sizes and
 * places its box. The order matters, since the later stages use the place and the step that the
 * earlier ones set. PlayerIcons paints all the icons itself, sorted by how far down the stage
 * their feet are.
 */
#include "matchday/view/player_icons.h"

#include <fmt/core.h>

namespace boots {
namespace {

constexpr double kFeetBelowFigure = 6;  ///< so that a ball on his spot lies at his boots
constexpr double kWalkingPace = 0.5;    ///< less is a shuffle, which moves no feet
constexpr int kStrideTicks = 4;
constexpr int kCheerTicks = 24;
constexpr double kDiveLean = 65;

void paintBadge(const Painter& painter, int frame) {
    const auto badge = static_cast<NameBadge>(frame);
    if (badge == NameBadge::Star) painter.picture(starArt(), Point{9, 9}, 0.62);
    if (badge == NameBadge::Boost) painter.picture(Art("match/boost"), Point{9, 9});
}

double build(const PlayerRecord& player) {
    // A Body of 60 adds 0.4 and a height of 183 adds 0.04, giving 1.44; a height under 165 takes
    // away.
    return 1 + player.abilities[Ability::Body] / 150.0 + (player.profile.height - 165) / 450.0;
}

}  // namespace

PlayerIcon::PlayerIcon(const MatchScene& scene, Side side, int number)
    : PitchPart(fmt::format("{}Icon{}", side == Side::A ? 'a' : 'b', number), scene),
      number(number),
      place(match().teams[side].figures[number]),
      token{side, scene.game().matchDay.jersey[side], match().code(side, number), number == kKeeper},
      strideTicks(number),
      NameAby(add<Clip>("NameAby", {0, -6, 18, 18}, paintBadge)),
      txtIcon(add<Label>("txtIcon", {-22, -4, 26, 19}, headline(18).centred())) {
    frame = token.kit + 1 + (side == Side::A ? 0 : kKitCount);
}

void PlayerIcon::tick() {
    const TeamState& team = match().teams[token.side];
    // A chaser is shoved about from tick to tick, so his icon trails him.
    const Point step = (team.figures[number] - place) / (number == team.chaser ? 2 : 1);
    place = place + step;
    animate(step);
    dress();
}

void PlayerIcon::animate(Point step) {
    const bool runs = std::abs(step.x) + std::abs(step.y) > kWalkingPace;
    const bool cheers = match().anim.showsGoal() && match().anim.scoringSide() == token.side;
    // direction() turns the pitch round for side B, so one test serves both goals: the ball must
    // be beyond -330 for side A, beyond 330 for side B.
    const bool dives = token.isKeeper && match().shting && direction(token.side) * match().bal.x < -330;
    if (runs) ++strideTicks;
    // Ticks 0 to 3 show the left stride and 4 to 7 the right. The count rests while he stands, so
    // he sets off again where he stopped.
    token.pose = strideTicks / kStrideTicks % 2 == 0 ? TokenPose::LeftStride : TokenPose::RightStride;
    if (!runs) token.pose = cheers && !token.isKeeper ? TokenPose::Cheer : TokenPose::Stand;
    token.lift = runs ? 1.4 * std::abs(wave(strideTicks, 2 * kStrideTicks)) : 0;
    // Replaces the running lift, so a scorer's teammate hops even in mid-run. A keeper hops too,
    // but without the cheering pose.
    if (cheers) token.lift = 7 * std::abs(wave(age + 5 * number, kCheerTicks));
    const double lean = dives ? kDiveLean * direction(token.side) * signIf(match().tar.y > place.y) : 0;
    // Truncation lets the lean come back to exactly 0. Towards 65 it goes 22, 37, 46 and so on,
    // and settles at 63.
    token.lean = std::trunc(lerp(token.lean, lean, 0.35));
}

void PlayerIcon::dress() {
    const PlayerRecord& player = match().record(token.side, number);
    // The size comes first, because the box and feet() depend on it, and the badge below hangs
    // from the new box's right edge.
    size = build(player) * zoom();
    // Raising the box by half its height puts his feet, not his middle, on the spot.
    standAt(place + Point{0, kFeetBelowFigure}, 25 * size, kHeight * size, {0, -kHeight / 2 * size});
    NameAby.frame = static_cast<int>(match().teams[token.side].NameAby[number]);
    NameAby.box.x = box.w - 7;
    txtIcon.show(scene.showsLabels());
    txtIcon.text = std::to_string(player.profile.overall);
    txtIcon.style.color = ratingColourLadder(player.profile.overall);
}

void PlayerIcon::paintAbout(const Painter& painter) const {
    paintToken(painter, {0, box.h / 2}, token, size);
}

void PlayerIcon::paintChildren(const Painter& painter) const {
    // Painted before the children, so that it lies behind the rating.
    if (txtIcon.visible) painter.snapped().fill(txtIcon.box, kInk, 6);
    PitchPart::paintChildren(painter);
}

PlayerIcons::PlayerIcons(const MatchScene& scene) {
    for (const Side side : kSides) {
        for (int number = kKeeper; number <= kStarters; ++number) {
            icons[side][number] = &add<PlayerIcon>(scene, side, number);
        }
    }
}

void PlayerIcons::paintChildren(const Painter& painter) const {
    std::vector<const PlayerIcon*> byDepth;
    for (const auto& team : icons) byDepth.insert(byDepth.end(), team.begin(), team.end());
    // A stable sort keeps players at equal depth in one order, so they do not swap from frame to
    // frame.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const PlayerIcon* a, const PlayerIcon* b) { return a->feet().y < b->feet().y; });
    for (const PlayerIcon* each : byDepth) each->draw(painter);
}

}  // namespace boots
