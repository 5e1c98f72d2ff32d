/*
 * Lays out four weeks from the career's fixture strip as slots with a week label, a name, a
 * caption and a crest or picture. The constructor asks for the strip once and builds the children
 * from it, so later changes in the career need a new FixtureStrip. The panel, the frame round
 * today and the dividing line are drawn by paint.
 */
#include "club/screens/fixture_strip.h"

#include <fmt/core.h>

#include "club/screens/cup_mark.h"
#include "widgets/badges.h"
#include "widgets/figures.h"

namespace boots {
namespace {

// Today's slot is the wider one. The four widths must fill the node exactly: 186 + 218 + 186 + 186
// = 776.
constexpr std::array<Rect, kStripSlots> kSlots{
    {{0, 0, 186, 80}, {186, 0, 218, 80}, {404, 0, 186, 80}, {590, 0, 186, 80}}};

constexpr Rect kCrest{10, 17, 46, 46};
constexpr double kTextLeft = 62;
constexpr double kMargin = 10;
constexpr double kNameWidth = 0.85;
constexpr double kFutureOpacity = 0.7;
constexpr Color kCupDay{0xFF9900};

Rect textLine(const Node& slot, int line) {
    return {kTextLeft, 7.0 + 21 * line, slot.box.w - kTextLeft - kMargin, 22};
}

/// What stands in the place of a crest.
Art idleArt(const Engagement& engagement) {
    return Art(engagement.instead == kEndOfYear ? "hub/year-end" : "hub/rest");
}

}  // namespace

FixtureStrip::FixtureStrip(Point topLeft, const Game& game) : Node("", {topLeft.x, topLeft.y, 776, 80}) {
    const auto strip = fixtureStrip(game.career);
    for (int index = 0; index < kStripSlots; ++index) {
        // A week without an entry gets a faint ball, so the strip keeps its shape.
        if (const std::optional<StripSlot>& slot = strip[index]) {
            addSlot(index, *slot, game.tm);
        } else {
            add<Picture>("", Rect::around(kSlots[index].centre(), 36, 36), ballArt()).opacity = 0.14;
        }
    }
}

void FixtureStrip::addSlot(int index, const StripSlot& slot, const ClubTable& clubs) {
    Node& node = add<Node>(fmt::format("animFix0{}", index), kSlots[index]).enter(2 + index);
    const bool isToday = index == kTodaySlot;
    const Color color = isToday && slot.cupWeek ? kCupDay : kWhite;

    auto& label = node.add<Label>("txtFixWeek", textLine(node, 0), body(18, color), slot.label);
    auto& name = node.add<Label>("txtFixName", textLine(node, 1), strong(22, color).narrowed(kNameWidth));
    label.opacity = name.opacity = index > kTodaySlot ? kFutureOpacity : 1;
    node.add<Label>("txtFixResult", textLine(node, 0), isToday ? body(18, kSky) : headline(22).right(),
                    slot.caption);
    // Added to every slot; setTie decides whether it draws, and outside a cup week it stays blank.
    node.add<CupMark>("iconFixCup", Point{node.box.w - kMargin - 44, 52})
        .setTie(slot.cupWeek, slot.cupNumber);

    // Tests whether there is an opponent, not which number he has, so club 0 counts too.
    if (const std::optional<ClubNumber> opponent = slot.engagement.opponent) {
        const TeamRecord& club = clubs[*opponent];
        name.text = club.teamInfo.teamName;
        node.add<Crest>("icnCrest", kCrest, club.teamInfo.kit);
        node.add<LevelBadge>("txtFixTmLv2", textLine(node, 2).moved({0, 2}), teamLevel(club),
                             strong(16, kMist));
    } else {
        name.text = slot.engagement.instead;
        node.add<Picture>("", kCrest, idleArt(slot.engagement));
    }
}

void FixtureStrip::paint(const Painter& painter) const {
    const Rect today = kSlots[kTodaySlot].inset(0, 3);
    painter.fill(area(), kInk.faded(0.9), kPanelRadius);
    painter.fill(today, kPanel, 12);
    painter.outline(today, kSky, 2, 12);
    // Today's panel already parts the weeks on either side of it. The two weeks to come have no
    // such border, so a line is drawn between them at 590.
    painter.fill({kSlots.back().x, 16, 1.5, 48}, kRaised);
}

}  // namespace boots
