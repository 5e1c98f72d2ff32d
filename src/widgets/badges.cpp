/*
 * Paints small signs and wraps some of them as controls. The controls mostly keep their state in
 * `frame`, which the setters work out from plain numbers, and paint() picks colours and pictures
 * from it. Text that can be read back is set at once, while Gauge and MoneyLabel paint a Tween
 * that tick() moves towards the same goal.
 */
#include "widgets/badges.h"

#include <fmt/core.h>

#include "data/leagues.h"

namespace boots {
namespace {

constexpr double kDivisionBadgeSize = 84;
constexpr int kPopTicks = 6;

}  // namespace

void paintLevelChip(const Painter& painter, Point centre, int level) {
    const Rect chip = Rect::around(centre, 58, 26);
    painter.fill(chip, kInk, kChipRadius);
    painter.outline(chip, kRaised, 1.4, kChipRadius);
    painter.text("Lv", Point{chip.x + 8, centre.y + 1.5}, strong(16, kMist));
    painter.text(std::to_string(level), Rect{chip.x + 27, chip.y, 26, chip.h}, headline(22).centred());
}

void paintPositionChip(const Painter& painter, Point centre, Position position) {
    const Rect chip = Rect::around(centre, 44, 30);
    painter.fill(chip, kInk, kChipRadius);
    painter.text(positionCode(position), chip, headline(22, positionColor(position)).centred());
}

void paintGauge(const Painter& painter, const Rect& box, double tenths) {
    // The limits lie half way between whole tenths, so 7 is green, 6 and 5 are gold and 4 is
    // coral, and an easing bar changes colour midway.
    const Color color = tenths > 6.5 ? kGood : (tenths > 4.5 ? kGold : kCoral);
    painter.fill(box, kRaised, box.h / 2);
    painter.fill({box.x, box.y, box.w * std::clamp(tenths / 10, 0.0, 1.0), box.h}, color, box.h / 2);
}

Rect abilityPip(const Rect& bar, int pip) {
    // Nine steps and a last pip of 0.8 steps make 9.8, so the row ends at the bar's right edge: a
    // bar of 98 has pips 8 wide, 10 apart, the last from 90 to 98.
    const double pitch = bar.w / 9.8;
    return {bar.x + pip * pitch, bar.y, std::round(pitch * 0.8), bar.h};
}

void paintAbilityBar(const Painter& painter, const Rect& box, int value) {
    const Color lit = value > 7 ? kGold : kSky;
    for (int pip = 0; pip < 10; ++pip) {
        painter.fill(abilityPip(box, pip), pip < value ? lit : kInk, box.h > 6 ? 3 : 0);
    }
}

Art divisionBadgeArt(int division) {
    return Art(fmt::format("divisions/badge-{}", division + 1));
}

// The name stops shrinking at text size 16, which is reached at a `size` of about 0.57.
void paintDivisionBadge(const Painter& painter, Point centre, int division, double size) {
    painter.picture(divisionBadgeArt(division), centre, size);
    painter.text(arrLeague[division], centre + Point{0, 3 * size},
                 headline(std::max(16.0, 28 * size)).centred());
}

LevelBadge::LevelBadge(std::string name, const Rect& box, int level, std::optional<TextStyle> plainText)
    : Node(std::move(name), box), plainText(plainText) {
    setLevel(level);
}

// The label only holds the text for readout(). It is not drawn itself, since paintChildren() is
// empty, so both copies of the level must be set together.
void LevelBadge::setLevel(int shown) {
    level = shown;
    txtTmLv.text = std::to_string(shown);
}

void LevelBadge::paint(const Painter& painter) const {
    if (plainText) {
        painter.text("Lv " + txtTmLv.text, area(), *plainText);
    } else {
        paintLevelChip(painter, area().centre(), level);
    }
}

MatchBadge::MatchBadge(std::string name, const Rect& box) : Node(std::move(name), box) {
    setMatch(0, 0);
}

MatchBadge::MatchBadge(std::string name, const Rect& box, const CareerState& career)
    : Node(std::move(name), box) {
    setMatch(career.week, career.cupMode.cupRound, career.isFriendly);
}

void MatchBadge::setMatch(int week, int cupRound, bool isFriendly) {
    // A friendly wins over a cup week. Each label shows in its own frame only, so a friendly shows
    // neither number.
    frame = isFriendly ? 3 : (isCupWeek(week) ? 2 : 1);
    txtWeek.text = std::to_string(week + 1);
    txtWeek.show(frame == 1);
    txtCup.text = std::to_string(cupRound + 1);
    txtCup.show(frame == 2);
}

void MatchBadge::paint(const Painter& painter) const {
    constexpr double kRadius = 10;
    const Point middle = area().centre();
    if (frame == 2) {
        painter.fill(area(), kGold, kRadius);
        painter.picture(icon("cup", kInk), middle - Point{0, 11}, 0.8);
        return;
    }
    // On a leaf 52 high the head takes the top 20, and the box of the week's number starts at 22.
    const Rect head{0, 0, box.w, middle.y - 6};
    painter.fill(area(), kWhite, kRadius);
    painter.fill(head, frame == 1 ? kCoral : kSky, Rounding::top(kRadius));
    painter.text(frame == 1 ? "Week" : "Friendly", head.inset(2, 0), headline(16, kInk).centred());
    if (frame == 3) painter.picture(icon("heart", kCoral), middle + Point{0, 10}, 0.9);
}

DivisionBadge::DivisionBadge(std::string name, const Rect& box, int legDivision)
    : Node(std::move(name), box) {
    frame = divisionIndex(legDivision) + 1;
}

Readout DivisionBadge::readout() const {
    return {.text = std::string(arrLeague[frame - 1]), .frame = frame};
}

void DivisionBadge::paint(const Painter& painter) const {
    paintDivisionBadge(painter, area().centre(), frame - 1, std::min(box.w, box.h) / kDivisionBadgeSize);
}

void CountBadge::setCount(int count) {
    // With `most` at 9, a count of 4 gives frame 4, 9 and 12 both give frame 9, read as "9+", and
    // 0 gives frame 10. Going from 9 to 12 therefore does not pop.
    const int shown = count > 0 ? std::min(count, most) : most + 1;
    if (shown != frame) changedAt = age;
    frame = shown;
}

Readout CountBadge::readout() const {
    if (frame > most) return {.frame = frame};
    return {.text = fmt::format("{}{}", frame, frame == most ? "+" : ""), .frame = frame};
}

void CountBadge::paint(const Painter& painter) const {
    if (frame > most) return;
    const Point middle = area().centre();
    const Painter popping = painter.stretched(middle, overshoot(progress(age, changedAt, kPopTicks)));
    popping.disc(middle, 17, kNight);
    popping.disc(middle, 14, kCoral);
    popping.text(readout().text, Rect::around(middle, 24, 24), headline(22, kInk).centred());
}

void Gauge::setPercent(double percent) {
    // Adding 0.5 before floor() rounds halves up: 75 gives 8, 74 gives 7.
    frame = static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0) / 10 + 0.5));
    shown.easeTo(frame);
}

MoneyLabel::MoneyLabel(std::string name, const Rect& box, const TextStyle& style, int amount,
                       std::string prefix)
    : Label(std::move(name), box, style), prefix(std::move(prefix)), shown(amount) {
    // `shown` already stands at the amount, so this sets the text without a visible count.
    countTo(amount);
}

void MoneyLabel::countTo(int amount) {
    text = prefix + std::to_string(amount);
    shown.easeTo(amount);
}

// Takes the goal from target(), not from the value on screen, so a call in the middle of a count
// still ends on the latest amount. The text stays as it is, since it already names that amount.
MoneyLabel& MoneyLabel::countFrom(int start) {
    const double amount = shown.target();
    shown.jumpTo(start);
    shown.easeTo(amount);
    return *this;
}

void MoneyLabel::paint(const Painter& painter) const {
    painter.text(prefix + std::to_string(std::llround(shown.value())), area(), style);
}

}  // namespace boots
