/*
 * Starts the match scene and lays a card over the pitch that introduces both clubs, the stadium
 * and the occasion. The constructor begins the scene, adds the views that draw it, then fills the
 * card club by club from the match day and the team records. Boxes are written for side A and
 * mirrored for side B. The whistle button leads to live play, while the developer buttons end the
 * match with a set score and go to full time.
 */
#include "matchday/screens/kick_off_screen.h"

#include <fmt/core.h>

#include "matchday/screens/kept_backdrops.h"
#include "matchday/view/live_controls.h"
#include "matchday/view/match_view.h"
#include "matchday/view/scoreboard.h"
#include "matchday/view/sound_button.h"

namespace boots {
namespace {

constexpr Rect kCard{188, 172, 760, 296};
constexpr double kFooterTop = 232;

// In the card. Side A's; side B's mirror them.
constexpr Rect kHalf{0, 0, 380, kFooterTop};
// Starts 28 above the card and is 28 taller than the space over the footer, so the head rises out
// of the card while the lower edge rests on the footer at 232.
constexpr Rect kCaptain{8, -28, 150, kFooterTop + 28};
constexpr Rect kCrest{188, 18, 112, 112};
constexpr Rect kName{156, 138, 176, 44};
constexpr Rect kLevel{215, 188, 58, 26};

constexpr Rect kCompetition{12, kFooterTop + 6, 52, 52};
constexpr Rect kKickOffIcon{348, 126, 64, 64};
constexpr Rect kStadium{78, kFooterTop, 446, 64};
constexpr Rect kRound{524, kFooterTop, 212, 64};
constexpr Rect kSoundButton{16, 560, 168, 64};

// The values double as picture frames: the start button uses 1 or 2, and the icon takes the value
// as its occasion. Renumbering them would change the pictures.
enum Occasion { kLeagueMatch = 1, kCupTie, kFriendly };

struct FixedResult {
    const char* control;
    PerSide<int> score;
};

// The click handlers keep references to these rows, so the table must live as long as the program
// does.
constexpr std::array<FixedResult, 3> kFixedResults{
    {{"btnQuitMatch2", {{1, 0}}}, {"btnQuitMatch3", {{1, 1}}}, {"btnQuitMatch4", {{0, 1}}}}};

// The axis is the middle of the card, at 380. The crest spans 188 to 300 for side A and so 460 to
// 572 for side B.
Rect forSide(Side side, const Rect& box) {
    return side == Side::A ? box : box.mirrored(kCard.w / 2);
}

/// The user's own player if he starts, and otherwise the best of the eleven.
PlayerCode captainOf(const MatchState& match, Side side) {
    if (side == Side::A && match.userOnField) return userCode;
    int best = kKeeper;
    // Numbers run up to and including kStarters. Since equal ratings also replace the best so far,
    // the highest number wins a tie: with the keeper, 4 and 9 all on 70, it is 9.
    for (int number = kFirstOutfielder; number <= kStarters; ++number) {
        if (match.record(side, number).profile.overall >= match.record(side, best).profile.overall)
            best = number;
    }
    return match.code(side, best);
}

void paintCard(const Painter& painter, const PerSide<int>& jersey) {
    const Rect card{0, 0, kCard.w, kCard.h};
    // Painted first and 4 wider on all sides, so that it stays visible as a rim around the halves
    // and the footer laid over it.
    painter.fill(card.inset(-4), kInk, 20);
    const Color a = kKitColors[jersey[Side::A]].shirt.mixed(kPanel, 0.45);
    const Color b = kKitColors[jersey[Side::B]].shirt.mixed(kPanel, 0.45);
    painter.gradient(kHalf, a, kNight, Rounding::left(kPanelRadius), Axis::Across);
    painter.gradient(forSide(Side::B, kHalf), kNight, b, Rounding::right(kPanelRadius), Axis::Across);
    painter.fill({0, kFooterTop, kCard.w, kCard.h - kFooterTop}, kChalk, Rounding::bottom(kPanelRadius));
    painter.text("vs", Point{kCard.w / 2, 76}, headline(56, kMist).centred());
}

void paintKickOffIcon(const Painter& painter, int occasion) {
    const Point middle{kKickOffIcon.w / 2, kKickOffIcon.h / 2};
    painter.ring(middle, 30, kRaised, 3);
    if (occasion == kLeagueMatch) painter.picture(ballArt(), middle, 2);
    if (occasion == kCupTie) painter.picture(icon("cup", kGold), middle - Point{0, 10}, 1.1);
    if (occasion == kFriendly) painter.picture(starArt(kGood), middle, 1.8);
}

}  // namespace

KickOffScreen::KickOffScreen(ScreenContext& context, MatchScene& scene) : Screen(context), scene(scene) {
    fadesIn = false;
    // Comes before everything that reads the scene: the views below, and captainOf, which takes
    // its players from the scene's state.
    scene.begin();
    add<KeptBackdrops>(userKit());
    add<MatchView>(scene);
    add<Scoreboard>(scene);

    // Captured by value, so the drawing holds its own copy after the constructor has returned.
    const PerSide<int> jersey = game().matchDay.jersey;
    Node& card =
        add<Drawing>("", kCard, [jersey](const Painter& painter) { paintCard(painter, jersey); }).enter(2);
    for (const Side side : kSides) addClub(card, side);
    addOccasion(card);

    Button& btnStarter = add<PitchButton>("btnStarter", kPrimaryAction,
                                          primary("Kick off", career().cupTie() ? "cup" : "play"));
    btnStarter.frame = career().cupWeek() ? kCupTie : kLeagueMatch;
    btnStarter.onClick([this] { btnStarterClick(); }).enter(3);
    addSoundButton(*this, kSoundButton, scene);
    if (context.build.developerControls) addFixedResults();
}

void KickOffScreen::addClub(Node& card, Side side) {
    const bool isA = side == Side::A;
    const TeamRecord& club = game().club(side);
    const int kit = game().matchDay.jersey[side];
    KitFigure& captain = card.add<KitFigure>("", forSide(side, kCaptain), 1.3);
    captain.code = captainOf(scene.state(), side);
    captain.mirrored = !isA;
    captain.breathes = true;
    captain.setKit(kit);
    captain.enter(isA ? 4 : 6);
    card.add<Crest>(isA ? "icnCrest2" : "icnCrestB2", forSide(side, kCrest), kit);
    card.add<Label>(isA ? "txtAtmName2" : "txtBtmName2", forSide(side, kName), headline(32).centred(),
                    club.teamInfo.teamName);
    card.add<LevelBadge>(isA ? "txtAtmLvl2" : "txtBtmLvl2", forSide(side, kLevel), teamLevel(club));
}

void KickOffScreen::addOccasion(Node& card) {
    // A friendly takes precedence over the kind of week, so one played in a cup week still shows
    // the star and "Bonus".
    const Occasion competitive = career().cupWeek() ? kCupTie : kLeagueMatch;
    const Occasion occasion = career().isFriendly ? kFriendly : competitive;
    Clip& icnKickOff = card.add<Clip>("icnKickOff", kKickOffIcon, paintKickOffIcon, occasion);
    card.add<MatchBadge>("icnCup1", kCompetition, career());
    card.add<Label>("txtStadium", kStadium, strong(24, kInk), game().matchDay.textStadium);
    Label& txtStartMatch = card.add<Label>("txtStartMatch", kRound, headline(40, kInk).right());
    if (occasion == kFriendly) txtStartMatch.text = "Bonus";
    // A league match leaves here with the round label empty; a friendly has its word already.
    if (occasion != kCupTie) return;
    txtStartMatch.text = career().textAtmCup;
    // The round is stored one lower than it is shown, so 0 reads as 1. The label is a child of the
    // icon, and its box is measured from the icon's corner.
    icnKickOff.add<Label>("txtCup", {12, 36, 40, 22}, headline(22, kGold).centred(),
                          std::to_string(career().cupMode.cupRound + 1));
}

void KickOffScreen::addFixedResults() {
    // The row begins 12 to the right of the sound button, at 196, and moves on by 96, giving 196,
    // 292 and 388.
    Rect place{kSoundButton.right() + 12, kSoundButton.y, 88, kSoundButton.h};
    for (const FixedResult& result : kFixedResults) {
        const std::string text = fmt::format("{}:{}", result.score[Side::A], result.score[Side::B]);
        // The reference to the row is safe to hold because kFixedResults is static; a copy local
        // to the loop would be gone by the time of the click.
        add<Button>(result.control, place, ButtonLook{.text = text}).onClick([this, &result] {
            scene.match01().endWithScore(result.score);
            moveTo(ScreenId::fullTimeScreen);
        });
        place.x += place.w + 8;
    }
}

void KickOffScreen::btnStarterClick() {
    context.audio.playEffect(Sound::sndWhistle2);
    moveTo(ScreenId::liveMatchScreen);
}

}  // namespace boots
