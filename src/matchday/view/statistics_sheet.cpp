#include "matchday/view/statistics_sheet.h"

#include "matchday/view/match_facts.h"
#include "widgets/badges.h"
#include "widgets/buttons.h"
#include "widgets/figures.h"

namespace boots {
namespace {

constexpr Rect kScoreWell{474, 16, 188, 100};
constexpr Rect kTitle{474, 91, 188, 22};
constexpr Rect kFacts{720, 128, 400, 340};
constexpr Rect kToggle{720, 480, 400, 64};
constexpr int kSlideTicks = 6;

// Side A's; side B's mirror them.
constexpr Rect kPlateEnd{16, 16, 32, 100};
constexpr Rect kClubPlate{32, 16, 434, 100};
constexpr Rect kPlateTint{32, 16, 208, 100};
constexpr Rect kKitStripe{466, 16, 8, 100};
constexpr Rect kCrest{26, 24, 84, 84};
constexpr Rect kName{120, 26, 264, 44};
constexpr Rect kLevel{394, 35, 58, 26};
constexpr Rect kScorers{120, 72, 334, 36};
constexpr Rect kScore{480, 25, 80, 60};
constexpr Rect kToggleTab{6, 6, 164, 47};
constexpr Rect kToggleCrest{14, 11.5, 36, 36};
constexpr Rect kToggleText{58, 6, 104, 47};

struct ClubControls {
    const char* crest;
    const char* name;
    const char* level;
    const char* scorers;
    const char* score;
};

constexpr PerSide<ClubControls> kControls{{{
    {"icnCrestA", "txtAtmName", "txtAtmLvl", "txtAScoreboard", "txtAtmScore"},
    {"icnCrestB", "txtBtmName", "txtBtmLvl", "txtBScoreboard", "txtBtmScore"},
}}};

constexpr Rect onSide(Side side, const Rect& box, double width = kStage.w) {
    return side == Side::A ? box : Rect{width - box.right(), box.y, box.w, box.h};
}

/// Two lines hold six scorers at their natural width.
TextStyle scorersStyle(int goals) {
    return body(goals > 3 ? 16 : 18).wrapped().narrowed(std::clamp(5.5 / (goals + 1), 0.5, 0.95));
}

}  // namespace

StatisticsSheet::StatisticsSheet(const Edition& edition, MatchScene& scene, Random& decoration)
    : Node("", kStage), scene(scene), interval(edition.interval), slider(static_cast<int>(scene.toggle1()), kSlideTicks) {
    for (const Side side : kSides) addClub(side);
    add<Label>("txtClock", kTitle, caption().centred(), std::string(edition.clock));
    if (edition.clock.empty()) add<Label>("", kTitle, caption().centred(), std::string(edition.title));
    add<MatchFacts>("", kFacts, game, scene.state(), decoration).enter(1);

    auto& toggle = add<Button>(std::string(edition.toggleName), kToggle);
    toggle.add<Drawing>("", toggle.face(), [this](const Painter& painter) { paintToggle(painter); });
    toggle.enter(3).onRelease([this] { btnAtmStatUp(); });
    showAtmStat();
}

void StatisticsSheet::addClub(Side side) {
    const ClubControls& names = kControls[side];
    const MatchOutcome& outcome = game.matchDay.outcome;
    const Align outwards = side == Side::A ? Align::Left : Align::Right;
    add<Crest>(names.crest, onSide(side, kCrest), game.matchDay.jersey[side]);
    add<Label>(names.name, onSide(side, kName), headline(40).aligned(outwards), game.club(side).teamInfo.teamName);
    add<LevelBadge>(names.level, onSide(side, kLevel), teamLevel(game.club(side)));
    add<Label>(names.scorers, onSide(side, kScorers), scorersStyle(outcome.score[side]).aligned(outwards),
               outcome.textScoreboard[side]);
    add<Label>(names.score, onSide(side, kScore), digits(56).centred(),
               std::to_string(outcome.score[side]));
}

void StatisticsSheet::btnAtmStatUp() {
    scene.toggle1() = other(scene.toggle1());
    slider.easeTo(static_cast<int>(scene.toggle1()));
    showAtmStat();
}

void StatisticsSheet::showAtmStat() {
    stat.list(statRows(game, scene.toggle1(), interval));
}

void StatisticsSheet::paint(const Painter& painter) const {
    painter.fill(kScoreWell, kInk);
    painter.fill(Rect::around({kScoreWell.centre().x, kScore.centre().y}, 16, 6), kMist, 3);
    for (const Side side : kSides) {
        const Color shirt = kKitColors[game.matchDay.jersey[side]].shirt;
        const Color tinted = shirt.mixed(kPanel, 0.5);
        const bool isLeft = side == Side::A;
        painter.fill(onSide(side, kPlateEnd), tinted, kPanelRadius);
        painter.fill(onSide(side, kClubPlate), kPanel);
        painter.gradient(onSide(side, kPlateTint), isLeft ? tinted : kPanel, isLeft ? kPanel : tinted, {}, Axis::Across);
        painter.fill(onSide(side, kKitStripe), shirt);
        const char* unlit = game.matchDay.outcome.score[side] < 10 ? "8" : "88";
        painter.text(unlit, onSide(side, kScore), digits(56, kWhite.faded(0.08)).centred());
    }
}

void StatisticsSheet::paintToggle(const Painter& painter) const {
    constexpr PerSide<std::string_view> kTexts{{"Your club", "Opponent"}};
    const double travel = kToggle.w - kToggleTab.w - 2 * kToggleTab.x;
    painter.picture(icon("swap"), Point{kToggle.w / 2, kToggleTab.centre().y}, 0.9);
    painter.fill(kToggleTab.moved({travel * slider.value(), 0}), kChalk, 10);
    for (const Side side : kSides) {
        const bool isShown = std::lround(slider.value()) == static_cast<int>(side);
        painter.picture(crestArt(game.matchDay.jersey[side]), onSide(side, kToggleCrest, kToggle.w));
        painter.text(kTexts[side], onSide(side, kToggleText, kToggle.w),
                     headline(24, isShown ? kInk : kWhite).aligned(side == Side::A ? Align::Left : Align::Right));
    }
}

}  // namespace boots
