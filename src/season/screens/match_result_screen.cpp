#include "season/screens/match_result_screen.h"

#include <fmt/core.h>

#include "season/screens/festivities.h"
#include "season/screens/verdict_mark.h"

namespace boots {
namespace {

constexpr int kAdvertDelayTicks = 40;

constexpr Rect kBarTop{16, 16, 232, 64};
constexpr Rect kMark{418, 20, 300, 220};
constexpr Point kRibbon{568, 260};
constexpr Rect kScoreboard{16, 304, 1104, 144};
constexpr Rect kScoreWell{458, 0, 188, 144};  ///< within the scoreboard
constexpr Rect kFirstReward{16, 460, 360, 84};
constexpr Rect kEndSeasonButton{388, 556, 320, 68};

struct VerdictLook {
    const char* word;
    Color ribbon;
    Color skyWash;
};

constexpr EnumArray<Verdict, VerdictLook, 3> kLooks{{{
    {"Victory", kGold, Color{0xFF9A3C}.faded(0.1)},
    {"Draw", kSky, Color{0x1C3494}.faded(0.55)},
    {"Defeat", kMist, Color{0x1A2238}.faded(0.86)},
}}};

struct SideNames {
    const char* crest;
    const char* club;
    const char* level;
    const char* score;
    const char* scorers;
};

constexpr PerSide<SideNames> kNames{{{
    {"icnCrest", "txtAtmName", "txtAtmLvl", "txtAtmScore", "txtAScoreboard"},
    {"icnCrestB", "txtBtmName", "txtBtmLvl", "txtBtmScore", "txtBScoreboard"},
}}};

/// A place on side A's half of the scoreboard, or its mirror image on side B's.
Rect onHalf(Side side, const Rect& box) {
    return side == Side::A ? box : Rect{kScoreboard.w - box.right(), box.y, box.w, box.h};
}

void paintScoreboard(const Painter& painter, const PerSide<int>& kits) {
    const Color left = kKitColors[kits[Side::A]].shirt;
    const Color right = kKitColors[kits[Side::B]].shirt;
    const Rect glow{0, 0, 240, kScoreboard.h};
    const Rect stripe{kScoreWell.x - 8, 0, 8, kScoreboard.h};
    painter.fill({0, 0, kScoreboard.w, kScoreboard.h}, kPanel, kPanelRadius);
    painter.gradient(glow, kPanel.mixed(left, 0.45), kPanel, Rounding::left(kPanelRadius), Axis::Across);
    painter.gradient(onHalf(Side::B, glow), kPanel, kPanel.mixed(right, 0.45), Rounding::right(kPanelRadius),
                     Axis::Across);
    painter.fill(stripe, left);
    painter.fill(onHalf(Side::B, stripe), right);
    painter.fill(kScoreWell, kInk);
    painter.fill(Rect::around({kScoreWell.centre().x, 58}, 16, 6), kMist, 3);
}

/// One of the three tiles under the scoreboard.
Node& addReward(Node& page, int place, const Art& picture) {
    Node& tile = page.add<Panel>("", kFirstReward.moved({place * (kFirstReward.w + 12), 0}));
    tile.add<Picture>("", {16, 16, 52, 52}, picture);
    return tile.enter(2 * place);
}

}  // namespace

MatchResultScreen::MatchResultScreen(ScreenContext& context) : Screen(context) {
    leaveTheMatch();
    const MatchResult result = applyMatchResult(game(), context.storage);
    arrangeAdverts();
    if (!result.saved) {
        context.notices.post("Your career could not be saved. We will try again after the next match.",
                             NoticeBar::Tone::Trouble);
    }
    if (career().isFriendly) {
        btn41Click();
        return;
    }
    addScene();
    addHeader(result);
    addScoreboard();
    addRewards();
    addButtons(result);
    if (outcome.verdict() == Verdict::Win) add<ConfettiCannons>(context.decoration, kRibbon, userKit(), 3);
}

void MatchResultScreen::paint(const Painter& painter) const {
    paintGroundUnder(painter, userKit(), kLooks[outcome.byScore()].skyWash, kNight.faded(0.8));
}

void MatchResultScreen::leaveTheMatch() {
    context.audio.stopAll();
    context.device.keepAwake(false);
}

void MatchResultScreen::arrangeAdverts() {
    AdService& ads = context.ads;
    if (career().challengeMode) {
        ads.setBannerVisible(true);
        ads.destroyBanner();
        ads.showBanner();
    }
    context.timeline.after(kAdvertDelayTicks, [&ads, &game = game()] {
        if (advertFollowsResult(game)) ads.showInterstitial();
    });
}

void MatchResultScreen::addHeader(const MatchResult& result) {
    const bool isCup = isCupWeek(result.week);
    const char* competition = career().challengeMode ? "Challenge" : "League";
    const TextStyle title = headline(28, isCup ? kGold : kWhite);
    Node& barTop = add<Panel>("barTop", kBarTop, kInk.faded(0.8));
    barTop.frame = isCup ? 2 : 1;
    barTop.add<Label>("", {72, 0, 104, kBarTop.h}, title, isCup ? "Cup round" : competition);
    barTop.add<Label>("txtCup", {182, 0, 44, kBarTop.h}, title, std::to_string(result.cupRound + 1))
        .show(isCup);
    add<MatchBadge>("icnCup1", {kBarTop.x + 6, kBarTop.y + 6, 52, 52}).setMatch(result.week, result.cupRound);
}

void MatchResultScreen::addScene() {
    const bool rains = outcome.byScore() == Verdict::Defeat;
    const auto paintWeather = [this, rains](const Painter& painter, int) {
        if (rains) paintRain(painter.faded(0.6), {0, 0, kStage.w, kScoreboard.y}, 70, age);
    };
    add<Clip>("bg", kStage, paintWeather, frameOf(outcome.byScore()));

    const PerSide<int> kits{{userKit(), game().btm().teamInfo.kit}};
    const VerdictLook& look = kLooks[outcome.verdict()];
    add<VerdictMark>("icnWinnerSide", kMark, outcome.verdict(), kits);
    add<Ribbon>("", kRibbon, look.ribbon, look.word);
}

void MatchResultScreen::addScoreboard() {
    const PerSide<int> kits{{userKit(), game().btm().teamInfo.kit}};
    Node& scoreboard =
        add<Drawing>("", kScoreboard, [kits](const Painter& painter) { paintScoreboard(painter, kits); });
    for (const Side side : kSides) addClub(scoreboard, side);

    const Rect underScore{kScoreWell.x, 100, kScoreWell.w, 32};
    if (outcome.verdict() == outcome.byScore()) {
        scoreboard.add<Label>("", underScore, caption().centred(), "Full time");
    } else {
        scoreboard.add<Label>("txtPenality", underScore, headline(32, kGold).centred(),
                              fmt::format("({}:{})", outcome.penScore[Side::A], outcome.penScore[Side::B]));
    }
}

void MatchResultScreen::addClub(Node& scoreboard, Side side) {
    const TeamRecord& club = game().club(side);
    const SideNames& names = kNames[side];
    const Align outwards = side == Side::A ? Align::Left : Align::Right;
    scoreboard.add<Crest>(names.crest, onHalf(side, {14, 10, 96, 96}), club.teamInfo.kit);
    scoreboard.add<LevelBadge>(names.level, onHalf(side, {33, 109, 58, 26}), teamLevel(club));
    scoreboard.add<Label>(names.club, onHalf(side, {122, 12, 318, 40}), headline(40).aligned(outwards),
                          club.teamInfo.teamName);
    scoreboard.add<Label>(names.scorers, onHalf(side, {122, 54, 318, 84}),
                          body(20).aligned(outwards).wrapped(), scorerList(outcome.textScoreboard[side]));
    scoreboard.add<Label>(names.score, onHalf(side, {kScoreWell.x + 6, 26, 74, 64}), digits(56).centred(),
                          std::to_string(outcome.score[side]));
}

void MatchResultScreen::addRewards() {
    constexpr Rect kCaption{82, 12, 262, 20};
    constexpr Rect kValue{82, 34, 262, 40};

    Node& income = addReward(*this, 0, icon("coin"));
    income.add<Label>("", kCaption, caption(), "Match income");
    income.add<MoneyLabel>("txtLstIncome", kValue, headline(40, kGood), career().income, "+$").countFrom(0);

    Node& points = addReward(*this, 1, resultArt("league-clipboard"));
    points.add<Label>("", kCaption, caption(), "Your best against them");
    points.add<Label>("txtManagerPoint", kValue, headline(32),
                      fmt::format("Manager points +{}", game().btm().teamInfo.bestManagerPoint));

    Node& best = addReward(*this, 2, starArt());
    best.add<Label>("", kCaption, caption(), "Man of the match");
    best.add<Label>("textMOTM", kValue, headline(32), outcome.textMOTM);
}

void MatchResultScreen::addButtons(const MatchResult& result) {
    const bool isCup = isCupWeek(result.week);
    Button& btn41 = add<Button>("btn41", kPrimaryAction, primary(result.txtMsg, isCup ? "cup" : "play"));
    btn41.frame = isCup ? 2 : 1;
    btn41.nameText("txtMsg").onPress([this] { btn41Click(); });

    add<Button>("btnEndSeason", kEndSeasonButton, ButtonLook{.text = "End season", .icon = "skip"})
        .onClick([this] { btnEndSeasonClick(); })
        .show(mayEndSeasonAtOnce(career()));
}

void MatchResultScreen::btn41Click() {
    if (career().numCards() > 0) {
        moveTo(ScreenId::newCardsScreen);
    } else {
        moveTo(ScreenId::loadingScreen, kLoadingPassFrame);
    }
}

void MatchResultScreen::btnEndSeasonClick() {
    moveTo(ScreenId::seasonEndScreen);
}

}  // namespace boots
