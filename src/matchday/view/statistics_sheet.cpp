/*
 * Puts the score header, the match facts and one side's table on a page, with a button that
 * switches sides. The chosen side is kept in the scene's `toggle1()`, not in the sheet, and both
 * the table and the sliding tab follow it.
 */
#include "matchday/view/statistics_sheet.h"

#include "matchday/view/match_facts.h"
#include "widgets/buttons.h"
#include "widgets/figures.h"
#include "widgets/score_header.h"

namespace boots {
namespace {

constexpr Rect kFacts{720, 128, 400, 340};
constexpr Rect kToggle{720, 480, 400, 64};
constexpr int kSlideTicks = 6;

// Side A's; side B's mirror them.
constexpr Rect kToggleTab{6, 6, 164, 47};
constexpr Rect kToggleCrest{14, 11.5, 36, 36};
constexpr Rect kToggleText{58, 6, 104, 47};

}  // namespace

StatisticsSheet::StatisticsSheet(const Edition& edition, MatchScene& scene, Random& decoration)
    : Node("", kStage),
      scene(scene),
      interval(edition.interval),
      slider(static_cast<int>(scene.toggle1()), kSlideTicks) {
    Node& header = add<ScoreHeader>(16, game, game.matchDay.outcome.textScoreboard);
    header.add<Label>("txtClock", ScoreHeader::kUnderScore, caption().centred(), std::string(edition.clock));
    // Without a clock text the title takes its place; `txtClock` still exists, but is empty.
    if (edition.clock.empty())
        header.add<Label>("", ScoreHeader::kUnderScore, caption().centred(), std::string(edition.title));
    add<MatchFacts>("", kFacts, game, scene.state(), decoration).enter(1);

    auto& toggle = add<Button>(std::string(edition.toggleName), kToggle);
    toggle.add<Drawing>("", toggle.face(), [this](const Painter& painter) { paintToggle(painter); });
    toggle.enter(3).onRelease([this] { btnAtmStatUp(); });
    showAtmStat();
}

// The choice must change first, because the slider's target and the new list are both read from
// it.
void StatisticsSheet::btnAtmStatUp() {
    scene.toggle1() = other(scene.toggle1());
    slider.easeTo(static_cast<int>(scene.toggle1()));
    showAtmStat();
}

void StatisticsSheet::showAtmStat() {
    stat.list(statRows(game, scene.toggle1(), interval));
}

void StatisticsSheet::paintToggle(const Painter& painter) const {
    constexpr PerSide<std::string_view> kTexts{{"Your club", "Opponent"}};
    // The tab travels 400 - 164 - 12 = 224, from x = 6 to 230, which leaves the same margin of 6
    // on the right.
    const double travel = kToggle.w - kToggleTab.w - 2 * kToggleTab.x;
    painter.picture(icon("swap"), Point{kToggle.w / 2, kToggleTab.centre().y}, 0.9);
    // Drawn after the swap icon and before the crests and texts, so it slides over the one and
    // under the others.
    painter.fill(kToggleTab.moved({travel * slider.value(), 0}), kChalk, 10);
    for (const Side side : kSides) {
        // The text colours change over when the tab is half-way, as `lround` takes 0.5 to 1.
        const bool isShown = std::lround(slider.value()) == static_cast<int>(side);
        painter.picture(crestArt(game.matchDay.jersey[side]), onSide(side, kToggleCrest, kToggle.w));
        painter.text(
            kTexts[side], onSide(side, kToggleText, kToggle.w),
            headline(24, isShown ? kInk : kWhite).aligned(side == Side::A ? Align::Left : Align::Right));
    }
}

}  // namespace boots
