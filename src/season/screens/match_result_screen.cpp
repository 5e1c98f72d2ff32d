/*
 * Applies the match just played and then builds the page that shows what came of it. The
 * constructor does the work in order: it leaves the match, applies the result, arranges the
 * adverts, and builds the nodes from the updated career. A friendly stops short of the nodes and
 * moves on at once. Two verdicts are in use: the one by score sets the wash and the weather, while
 * the final one, which penalties may change, sets the mark, the ribbon, the forwards and the
 * confetti.
 */
#include "season/screens/match_result_screen.h"

#include <fmt/core.h>

#include "season/screens/festivities.h"
#include "season/screens/verdict_mark.h"
#include "widgets/people.h"
#include "widgets/score_header.h"

namespace boots {
namespace {

constexpr int kAdvertDelayTicks = 40;

constexpr Rect kBarTop{16, 16, 216, 64};
constexpr Rect kMark{418, 46, 300, 220};
constexpr Point kRibbon{568, 300};
constexpr double kScoreTop = 348;
constexpr Rect kFirstReward{16, 460, 360, 84};
constexpr Rect kEndSeasonButton{388, 556, 320, 68};

// A page may mix two of these: skyWash is looked up by the score's verdict, the word, ribbon and
// stances by the final one.
struct VerdictLook {
    const char* word;
    Color ribbon;
    Color skyWash;
    PerSide<Stance> stance;
};

// Looked up by Verdict, so the rows must keep that enum's order. Each stance pair is side A, then
// side B.
constexpr EnumArray<Verdict, VerdictLook, 3> kLooks{{{
    {"Victory", kGold, Color{0xFF9A3C}.faded(0.1), {{Stance::Cheer, Stance::Despair}}},
    {"Draw", kSky, Color{0x1C3494}.faded(0.55), {{Stance::Stand, Stance::Stand}}},
    {"Defeat", kMist, Color{0x1A2238}.faded(0.86), {{Stance::Despair, Stance::Cheer}}},
}}};

/// Where a player of side A stands behind the score; side B's mirror them.
struct Spot {
    int slot;
    Point crown;
    double size;
};

// Slots 8 and 9 flank slot 10, which is larger, higher and painted last, so it overlaps them.
constexpr std::array<Spot, 3> kSpots{{{8, {96, 204}, 1}, {9, {316, 204}, 1}, {10, {206, 172}, 1.2}}};

/// The page's first frames make the ground and the mark, so the forwards wait until they are done.
constexpr int kFirstRise = 3;
constexpr double kRiseDepth = 200;  ///< below its spot, out of sight under the score
constexpr int kRiseTicks = 12;

/// The forwards rise one a tick, the sides taking turns, so that each frame makes no more than one figure.
int riseStart(std::size_t place, Side side) {
    // Side A's three start at ticks 3, 5 and 7, side B's at 4, 6 and 8.
    return kFirstRise + 2 * static_cast<int>(place) + (side == Side::B ? 1 : 0);
}

// Despair is what remains after the two tests, and it is the one that looks sad.
Mood moodIn(Stance stance) {
    if (stance == Stance::Stand) return Mood::Calm;
    return stance == Stance::Cheer ? Mood::Glad : Mood::Sad;
}

/// A side's forwards, who rise behind the score and, if they have won, jump.
void paintForwards(const Painter& painter, const Game& game, Side side, Stance stance, int tick) {
    // The clip ends 2 below the top of the score, so a figure still sunk by kRiseDepth is cut off
    // there.
    const Painter behindScore = painter.clipped({0, 0, kStage.w, kScoreTop + 2});
    for (std::size_t place = 0; place < kSpots.size(); ++place) {
        const Spot& spot = kSpots[place];
        const int start = riseStart(place, side);
        if (tick < start) continue;  // not yet in sight, nor made
        const double sunk = kRiseDepth * (1 - easeOut(progress(tick, start, kRiseTicks)));
        // Jumps last 18 ticks, and neighbouring slots are 5 ticks out of step, so the three do not
        // leap as one.
        const double lift = stance == Stance::Cheer ? 14 * hop(tick + 5 * spot.slot, 18) : 0;
        const Point crown{side == Side::A ? spot.crown.x : kStage.w - spot.crown.x,
                          spot.crown.y + sunk - lift};
        const PlayerCode code = game.club(side).squad[spot.slot];
        // Adding the slot gives each filler in the trio a code of its own to take a face from.
        const PlayerCode face = isFiller(code) ? code + spot.slot : code;  // fillers share a code
        const Person player{game.matchDay.jersey[side], face, stance, moodIn(stance)};
        paintPerson(behindScore, player, crown, spot.size, {.mirrored = side == Side::B});
    }
}

/// One of the three tiles under the score.
Node& addReward(Node& page, int place, const Art& picture) {
    // Tiles are 372 apart, their width plus a gap of 12, so the third starts at 16 + 744 = 760.
    Node& tile = page.add<Panel>("", kFirstReward.moved({place * (kFirstReward.w + 12), 0}));
    tile.add<Picture>("", {16, 16, 52, 52}, picture);
    return tile.enter(2 * place);
}

}  // namespace

MatchResultScreen::MatchResultScreen(ScreenContext& context) : Screen(context) {
    leaveTheMatch();
    // This must come before the nodes are added, as they read the income, the cards and the
    // outcome when they are built.
    const MatchResult result = applyMatchResult(game(), context.storage);
    arrangeAdverts();
    // A failed save does not stop the page. The player is told, and play goes on with the result
    // in memory.
    if (!result.saved) {
        context.notices.post("The career could not be saved.\nTrying again after the next match.",
                             NoticeBar::Tone::Trouble);
    }
    // By now a friendly has been applied and its adverts arranged. It takes the same way out as
    // the main button, and the page is left without nodes.
    if (career().isFriendly) {
        btn41Click();
        return;
    }
    addScene();
    addHeader(result);
    addScore();
    addRewards();
    addButtons(result);
}

void MatchResultScreen::paint(const Painter& painter) const {
    // The wash follows the score, so a match drawn 1:1 and lost on penalties keeps the draw's sky.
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
    // The callback holds the advert service and the game but not the page, so it does not depend
    // on the page still being there. Whether an advert is due is asked when the delay is over, not
    // now.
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
    barTop.add<Label>("", {72, 0, 100, kBarTop.h}, title, isCup ? "Cup round" : competition);
    // Rounds count from 0 inside and from 1 on the page. The label is made for league matches too,
    // but hidden.
    barTop.add<Label>("txtCup", {176, 0, 34, kBarTop.h}, title, std::to_string(result.cupRound + 1))
        .show(isCup);
    add<MatchBadge>("icnCup1", {kBarTop.x + 6, kBarTop.y + 6, 52, 52}).setMatch(result.week, result.cupRound);
}

void MatchResultScreen::addScene() {
    // Rain goes with a defeat by score; a defeat on penalties stays dry.
    const bool rains = outcome.byScore() == Verdict::Defeat;
    const auto paintWeather = [this, rains](const Painter& painter, int) {
        if (rains) paintRain(painter.faded(0.6), {0, 0, kStage.w, kScoreTop}, 70, age);
    };
    add<Clip>("bg", kStage, paintWeather, frameOf(outcome.byScore()));

    // The drawing below keeps a reference to this entry of kLooks, a constant that outlasts the
    // page.
    const VerdictLook& look = kLooks[outcome.verdict()];
    // A tick after the page, whose first frame composes the washed ground.
    add<VerdictMark>("icnWinnerSide", kMark, outcome.verdict(), game().matchDay.jersey).enter(1);
    add<Drawing>("", kStage, [this, &look](const Painter& painter) {
        for (const Side side : kSides) paintForwards(painter, game(), side, look.stance[side], age);
    });
    if (outcome.verdict() == Verdict::Win) add<ConfettiCannons>(context.decoration, kRibbon, userKit(), 3);
    add<Ribbon>("", kRibbon, look.ribbon, look.word);
}

void MatchResultScreen::addScore() {
    PerSide<std::string> scorers;
    for (const Side side : kSides) scorers[side] = scorerList(outcome.textScoreboard[side]);
    Node& header = add<ScoreHeader>(kScoreTop, game(), scorers);
    // The verdicts differ when penalties decided the match. A 1:1 won 4:3 on penalties shows
    // "(4:3)" in place of "Full time".
    if (outcome.verdict() == outcome.byScore()) {
        header.add<Label>("", ScoreHeader::kUnderScore, caption().centred(), "Full time");
    } else {
        header.add<Label>("txtPenality", ScoreHeader::kUnderScore, strong(22, kGold).centred(),
                          fmt::format("({}:{})", outcome.penScore[Side::A], outcome.penScore[Side::B]));
    }
}

void MatchResultScreen::addRewards() {
    constexpr Rect kCaption{82, 12, 262, 20};
    constexpr Rect kValue{82, 34, 262, 40};

    Node& income = addReward(*this, 0, icon("coin"));
    income.add<Label>("", kCaption, caption(), "Match income");
    // The amount is already in the career; the count from 0 is for show.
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

    // The button is always added, and shown only when the career allows the season to end now.
    add<Button>("btnEndSeason", kEndSeasonButton, ButtonLook{.text = "End season", .icon = "skip"})
        .onClick([this] { btnEndSeasonClick(); })
        .show(mayEndSeasonAtOnce(career()));
}

// New cards are shown first if there are any. Otherwise the loading screen is entered at its pass
// frame, which skips the season's set-up.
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
