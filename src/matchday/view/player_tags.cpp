/*
 * Hangs names, stamina gauges and the user's star on the player icons. Each tick sets every tag
 * afresh from the icons' feet and crowns, so the icons must be placed first, and a correction such
 * as a raised name does not pile up. A tag is silenced by emptying its text. The name and the
 * gauge of a side can belong to different men: the gauge stays with the chaser while the name may
 * go to a shooter.
 */
#include "matchday/view/player_tags.h"

#include "widgets/badges.h"

namespace boots {
namespace {

constexpr Rect kTag{-60, 10, 120, 20};       ///< from his feet
constexpr Rect kGauge{-17, -13, 34, 8};      ///< from his crown
constexpr Rect kUserStar{-12, -38, 24, 24};  ///< likewise
constexpr double kCrowded = 72;

// Starts at 1 because the values serve as clip frames.
enum StarLook { kFreshStar = 1, kSpentStar };

class NameTag : public Label {
public:
    NameTag(std::string name, Color color) : Label(std::move(name), kTag, strong(16, color).centred()) {}

protected:
    void paint(const Painter& painter) const override {
        // Without this an empty name would still leave a dark strip 14 wide.
        if (text.empty()) return;
        const Painter about = painter.translated(area().centre()).snapped();
        about.fill(Rect::around({}, about.textWidth(text, style) + 14, box.h), kInk.faded(0.82), 7);
        about.text(text, Point{}, style);
    }
};

/// Its frame is the tenths that are left.
class StaminaGauge : public Node {
public:
    using Node::Node;

protected:
    void paint(const Painter& painter) const override {
        painter.snapped().fill(area(), kInk, box.h / 2);
        paintGauge(painter.snapped(), area().inset(2), frame);
    }
};

void paintUserStar(const Painter& painter, int look) {
    painter.picture(starArt(look == kFreshStar ? kGold : kMist), Point{12, 12}, 0.9);
}

/// His number; 0 when he is not on the pitch.
int numberOf(const MatchState& match, Side side, PlayerCode code) {
    for (int number = kKeeper; number <= kStarters; ++number) {
        if (match.code(side, number) == code) return number;
    }
    return 0;
}

}  // namespace

PlayerTags::PlayerTags(const MatchScene& scene, const PlayerIcons& icons)
    : PitchPart("", scene),
      icons(icons),
      pasName(add<NameTag>("pasName", kSky)),
      gauges{{&add<StaminaGauge>("astam", kGauge), &add<StaminaGauge>("bstam", kGauge)}},
      names{{&add<NameTag>("aName", kWhite), &add<NameTag>("bName", kMist)}},
      iconUserStar(add<Clip>("iconUserStar", kUserStar, paintUserStar)) {}

void PlayerTags::tick() {
    // Nothing is shown until the clock has moved off zero.
    show(match().clock > 0);
    showChasers();
    showPassTarget();
    showUserStar();
}

/// A shooter keeps the label while his shot is on its way.
int PlayerTags::namedPlayer(Side side) const {
    const bool shooting = match().shting && match().shter.side == side;
    const int shooter = shooting ? numberOf(match(), side, match().shter.code) : 0;
    // Falls back to the chaser also when the shooter is no longer among the side's players, for
    // whom numberOf() gives 0.
    return shooter != 0 ? shooter : match().teams[side].chaser;
}

void PlayerTags::showChasers() {
    for (const Side side : kSides) {
        hang(*names[side], side, namedPlayer(side));
        const double tenths = std::round(match().chaserRecord(side).matchStats.matchStamina / 10);
        // Stamina can fall below zero, but the gauge's frame cannot: 80 gives 8, and -20 gives 0.
        gauges[side]->frame = std::max(0, static_cast<int>(tenths));
        gauges[side]->box = kGauge.moved(icons.icon(side, match().teams[side].chaser).crown());
    }
    // Compared only once both names hang at their players' feet. The upper one is raised, or side
    // B's when they are level.
    if (boots::isWithin(names[Side::A]->box.origin(), names[Side::B]->box.origin(), kCrowded)) {
        raiseName(names[Side::A]->box.y < names[Side::B]->box.y ? Side::A : Side::B);
    }
}

/// Over his head, and over the star or the timer if there is one, so that it does not hide the man below.
void PlayerTags::raiseName(Side side) {
    const int number = namedPlayer(side);
    const bool topped = match().ballPlay || match().code(side, number) == userCode;
    // The tag is 20 high. Raised by 36 it ends 16 above the crown, clear of the gauge at 13;
    // raised by 64 it ends at 44, clear of the star at 38.
    names[side]->box.y = icons.icon(side, number).crown().y - (topped ? 64 : 36);
}

void PlayerTags::showPassTarget() {
    const Situation& last = match().situation;
    hang(pasName, last.side, last.pasto);
    // A target who is already the chaser bears his side's own name tag, so a second one would
    // repeat it.
    const bool awaited = last.hasPassTarget && last.pasto != match().teams[last.side].chaser;
    // Comes after hang(), which has just filled in the text.
    if (!awaited || !match().isTimetick || match().shting) pasName.text.clear();
}

void PlayerTags::showUserStar() {
    const int number = numberOf(match(), Side::A, userCode);
    // The user is sought on side A alone. The zero test also guards the icon lookup below, which
    // needs a real number.
    iconUserStar.show(match().iconUserStar && number != 0);
    if (!iconUserStar.visible) return;
    // Only the chaser has a gauge over his head; for anyone else the star sinks by the gauge's 8
    // to fill the gap.
    const double drop = number == match().teams[Side::A].chaser ? 0 : kGauge.h;
    iconUserStar.box =
        kUserStar.moved(icons.icon(Side::A, number).crown() + Point{0, drop + 2 * wave(age, 30)});
    iconUserStar.frame = match().ply[userCode].matchStats.matchStamina >= 0 ? kFreshStar : kSpentStar;
}

void PlayerTags::hang(Label& tag, Side side, int number) const {
    tag.text = match().record(side, number).profile.surname;
    // The whole box is replaced, which undoes the last tick's raising.
    tag.box = kTag.moved(icons.icon(side, number).feet());
}

}  // namespace boots
