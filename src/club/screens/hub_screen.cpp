/*
 * Builds the screen between matches, from which the user reaches the next match, a friendly, the
 * squad, the market, training, the league or ladder and his profile. The constructor first readies
 * the adverts, the next opponent and the cup round, then either passes on to the daily bonus or
 * adds the parts one by one. Figures are read once during that building, so the labels show the
 * game as it was then. Clicks change the game through the club functions and leave with moveTo,
 * while advert events come back through advertEvent and affect the video button alone.
 */
#include "club/screens/hub_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "club/daily_bonus.h"
#include "club/market.h"
#include "club/match_start.h"
#include "club/screens/club_heading.h"
#include "club/screens/fixture_strip.h"
#include "club/screens/match_ticket.h"
#include "club/screens/video_board.h"
#include "club/squad.h"
#include "season/income.h"
#include "widgets/badges.h"
#include "widgets/figures.h"
#include "widgets/links.h"

namespace boots {
namespace {

constexpr Rect kPurse{756, 16, 216, 60};
constexpr double kIncomeWidth = 56;
constexpr Point kStoreButton{984, 16};
constexpr Rect kSettingsButton{1056, 16, 64, 64};
constexpr Rect kSkipDayButton{608, 16, 64, 64};
constexpr Rect kDayPlusButton{680, 16, 64, 64};

constexpr Point kVideoBoard{384, 112};
constexpr Point kTicket{744, 100};
constexpr Point kStrip{344, 440};
constexpr Rect kSupportPanel{344, 315, 377, 23};
constexpr Rect kFriendlyButton{344, 352, 388, 76};

constexpr Rect kManager{24, 122, 280, 372};
constexpr Rect kNamePlate{16, 504, 208, 68};
constexpr Rect kVideoButton{232, 504, 88, 68};

constexpr Rect kSquadButton{344, 532, 204, 92};
constexpr Rect kMarketButton{560, 532, 192, 92};
constexpr Rect kTrainingButton{764, 532, 180, 92};
constexpr Rect kLeagueButton{956, 532, 164, 92};
constexpr Rect kMenuNote{80, 52, 116, 22};
constexpr TextStyle kMenuNoteStyle = body(18, kGold);

constexpr int kMostPlayersCounted = 6;
constexpr int kMostPointsCounted = 20;
constexpr int kFirstMarketWeek = 2;  ///< the market's badge leaves a newcomer in peace until then
constexpr int kFirstSupportDay = 5;
constexpr int kVideoDay = 100;

// The badge hangs over the top right corner: its centre is 13 in from the right edge and 6 down,
// so with a size of 34 it stands out 4 to the right and 11 above.
void addBadge(Button& button, std::string name, int count, int most) {
    button.add<CountBadge>(std::move(name), Rect::around({button.box.w - 13, 6}, 34, 34), most)
        .setCount(count);
}

}  // namespace

// The squad's condition is measured once here, and both the video button and advertEvent judge by
// that figure. The button is made with the members, so it exists for advertEvent even when the
// constructor returns early for the daily bonus.
HubScreen::HubScreen(ScreenContext& context)
    : Screen(context),
      condition(averageCondition(context.game)),
      btnAdvert2(add<Button>("btnAdvert2", kVideoButton)) {
    // Comes before the daily bonus check, so loading begins even when the user is sent straight
    // on.
    loadAdverts();
    // The opponent and the cup round must be settled before the ticket and the fixture strip are
    // built from the game below.
    chooseNextOpponent(game());
    nameCupRound(career());
    // While a bonus is due the hub stays empty: without the return, its parts would be built and
    // an interstitial shown on a screen that is being left.
    if (dailyBonus(career(), context.clock.now())) {
        moveTo(ScreenId::dailyBonusScreen);
        return;
    }

    addHeader();
    addManager();
    addVideoReward();
    add<VideoBoard>(kVideoBoard, game()).enter(3);
    addSupportPanel();
    addFriendlyOffer();
    add<MatchTicket>("btnToFormation", kTicket, context).enter().onPress([this] { btnToFormationClick(); });
    add<FixtureStrip>(kStrip, game()).enter(2);
    addMenu();
    if (context.build.developerControls) addDeveloperControls();

    context.ads.setBannerVisible(true);
    context.ads.showInterstitial();
}

void HubScreen::loadAdverts() {
    AdService& ads = context.ads;
    ads.load(AdKind::Interstitial, context.build.interstitialAdUnit);
    ads.load(AdKind::RewardedVideo, context.build.rewardedAdUnit);
    // Asks for a video on day 100 itself, not on later days. It carries the same reward as the
    // video button, so advertEvent treats both alike.
    if (career().day == kVideoDay) ads.loadAndShowRewardedVideo(context.build.dayHundredAdUnit, kTeamReward);
    if (career().challengeMode) ads.showBanner();
}

void HubScreen::addHeader() {
    addClubHeading(*this, context);
    addStoreButton(*this, kStoreButton, context);
    leadTo(add<Button>("btnSetting", kSettingsButton, ButtonLook{.icon = "gear"}), ScreenId::profileScreen);
    addPurse();
}

// A loss counts as no income here. With income the purse is 216 wide, without it 160, and the
// right edge stays at 972 so that it keeps its place beside the store button. Money of 120 with an
// income of 30 counts up from 90 and shows "+$30"; if less is left than came in, the count starts
// at 0.
void HubScreen::addPurse() {
    const int money = game().atm().teamInfo.money;
    const int income = std::max(career().income, 0);
    const double width = income > 0 ? kPurse.w : kPurse.w - kIncomeWidth;
    // The width is captured by value, as the painting happens after this method has returned.
    Node& purse = add<Drawing>("", {kPurse.right() - width, kPurse.y, width, kPurse.h},
                               [width](const Painter& painter) {
                                   painter.fill({0, 0, width, kPurse.h}, kInk.faded(0.8), kPurse.h / 2);
                                   painter.picture(icon("coin"), Point{30, 30}, 1.15);
                               });
    purse.add<MoneyLabel>("txtAtmMoney", {56, 10, 84, 40}, headline(32), money)
        .countFrom(std::max(money - income, 0));
    purse.add<Label>("txtLstIncome", {width - 16 - kIncomeWidth, 19, kIncomeWidth, 24},
                     strong(18, kGood).right(), income > 0 ? fmt::format("+${}", income) : "");
}

void HubScreen::addManager() {
    auto& figure = add<KitFigure>("", kManager, 1.6);
    figure.setKit(userKit());
    figure.breathes = true;
    figure.enter(1);

    const PlayerProfile& user = game().user().profile;
    auto& plate = add<Panel>("", kNamePlate, kInk);
    // The name begins after the rating and leaves a margin of 8 on the right: 208 - 68 = 140 wide
    // from 60.
    const Rect name{60, 8, kNamePlate.w - 68, 28};
    plate.add<Label>("txtUserRate", {8, 8, 44, 52}, headline(48).centred(), std::to_string(user.overall));
    plate.add<Label>("txtUserName", name, strong(24), shortName(user));
    plate.add<Label>("txtMyInfo", {name.x, 36, name.w, 24}, headline(22, positionColor(user.position)),
                     std::string(positionCode(user.position)));
}

// The label gives the present average condition and what the video adds to it. The button appears
// when the squad needs the reward and a video is ready; if the video arrives later, advertEvent
// shows it.
void HubScreen::addVideoReward() {
    btnAdvert2.look = {
        .text = fmt::format("{}%+{}%", condition, kVideoCondition), .stacked = true, .textSize = 24};
    const double icons = kVideoButton.w / 2 - 26;  // the two are 53 wide together
    btnAdvert2.add<Picture>("", {icons, 4, 28, 28}, icon("video"));
    btnAdvert2.add<Picture>("", {icons + 27, 5, 26, 26}, icon("bolt", kGold));
    btnAdvert2.onClick([this] { btnAdvert2Click(); });
    btnAdvert2.show(needsTeamReward(condition) && context.ads.isReady(AdKind::RewardedVideo));
}

void HubScreen::addSupportPanel() {
    if (career().day < kFirstSupportDay) return;
    add<Drawing>("animSupportUs", kSupportPanel, [](const Painter& painter) {
        painter.fill({0, 0, kSupportPanel.w, kSupportPanel.h}, kInk, 3);
        painter.picture(icon("heart", kCoral), Point{58, 12}, 0.6);
        painter.text("Enjoying the game? Support us!", Point{200, 12}, body(18, kMist).centred());
    });
}

// FriendlyTm is read only after the offer is confirmed, since without one it need not name a club.
void HubScreen::addFriendlyOffer() {
    if (!isFriendlyOffered(career())) return;
    const TeamRecord& club = game().tm[career().FriendlyTm];
    const TeamInfo& info = club.teamInfo;
    auto& offer = add<Button>("btnFriendly", kFriendlyButton);
    offer.onPress([this] { btnFriendlyClick(); }).enter(5);
    offer.add<Crest>("icnCrest", {9, 8, 54, 54}, info.kit);

    const auto& name = offer.add<Label>("txtFixName", {72, 9, 150, 28}, strong(24), info.teamName);
    // The level badge follows the name's measured end, but the name counts for no more than its
    // field of 150, so the badge starts at 230 at the latest and stays clear of "Friendly".
    const double nameWidth = std::min(name.box.w, context.stage.textWidth(name.text, name.style));
    offer.add<LevelBadge>("txtFixTmLv2", {name.box.x + nameWidth + 8, 13, 48, 24}, teamLevel(club),
                          strong(18, kMist));
    offer.add<Label>("txtFixResult", {72, 39, 200, 24}, body(20, kMist),
                     fmt::format("Win: ${}  Draw: ${}", friendlyIncome(Verdict::Win, info.strength),
                                 friendlyIncome(Verdict::Draw, info.strength)));
    offer.add<Label>("", {276, 20, 78, 32}, headline(24).right(), "Friendly");
    offer.add<Picture>("", {357, 24, 23, 23}, icon("next"));
}

// The note names the last offer in the list and the badge counts them all. The check for an empty
// list must stay, because back() has nothing to return then; the title also sits lower when there
// is no note.
void HubScreen::addSquadButton() {
    const std::vector<PlayerCode> offers = unlistedOffers(game());
    auto& btnToSell = addMenuButton("btnToSell", kSquadButton, inKit(Art("props/squad"), userKit()), "Squad",
                                    !offers.empty());
    btnToSell.add<Label>(
        "txtOffered", kMenuNote, kMenuNoteStyle,
        offers.empty() ? "" : "Offer: " + isolated(shortName(game().ply[offers.back()].profile)));
    addBadge(btnToSell, "animNotify4", static_cast<int>(offers.size()), kMostPlayersCounted);
    leadTo(btnToSell, ScreenId::squadListScreen);
}

// The note takes the first row as the best player, so it relies on buyablePlayers putting the
// highest rating in front. As with the squad, an empty list must be caught before front() is
// called.
void HubScreen::addMarketButton() {
    const std::vector<MarketRow> buyable = buyablePlayers(game());
    auto& btnToBuy =
        addMenuButton("btnToBuy", kMarketButton, Art("props/market"), "Market", !buyable.empty());
    btnToBuy.add<Label>("", kMenuNote, kMenuNoteStyle, "Best").show(!buyable.empty());
    btnToBuy.add<Label>("txtMaxBuy", {kMenuNote.x + 38, kMenuNote.y, 48, kMenuNote.h}, kMenuNoteStyle,
                        buyable.empty() ? "" : std::to_string(buyable.front().profile->overall));
    // In weeks 0 and 1 the count is forced to 0, though the note with the best rating still
    // appears.
    addBadge(btnToBuy, "animNotify3", career().week < kFirstMarketWeek ? 0 : static_cast<int>(buyable.size()),
             kMostPlayersCounted);
    leadTo(btnToBuy, ScreenId::marketScreen);
}

void HubScreen::addMenu() {
    addSquadButton();
    addMarketButton();

    auto& btnTrainning = addMenuButton("btnTrainning", kTrainingButton, Art("props/training"), "Training");
    addBadge(btnTrainning, "animNotify2", career().trainingPointsLeft(), kMostPointsCounted);
    leadTo(btnTrainning, ScreenId::trainingScreen);

    // A ladder career gets its history where a league career gets the table. Picture, title and
    // target all hang on this one flag and must agree.
    const bool ladder = career().challengeMode;
    leadTo(addMenuButton("btnToLeague", kLeagueButton, Art(ladder ? "hub/ladder" : "props/league"),
                         ladder ? "History" : "League"),
           ladder ? ScreenId::historyScreen : ScreenId::leagueScreen);
}

void HubScreen::addDeveloperControls() {
    add<Button>("btnSkipDay", kSkipDayButton, ButtonLook{.icon = "skip"}).onClick([this] {
        skipDay(game());
    });
    add<Button>("btnDayPlus", kDayPlusButton, ButtonLook{.icon = "fast"}).onPress([this] {
        btnDayPlusClick();
    });
}

// With a note the title moves up from 28 to 19; being 32 high, it then ends at 51, just above the
// note at 52. The title's width follows from the button's: 204 leaves 116.
Button& HubScreen::addMenuButton(std::string buttonName, const Rect& place, const Art& art, std::string title,
                                 bool hasNote) {
    auto& button = add<Button>(std::move(buttonName), place);
    button.enter(4);
    button.add<Picture>("", {6, 12, 72, 64}, art);
    button.add<Label>("", {80, hasNote ? 19.0 : 28.0, place.w - 88, 32}, headline(28), std::move(title));
    return button;
}

// The target is captured by value, so the handler does not depend on this call's arguments.
void HubScreen::leadTo(Node& button, ScreenId screen) {
    button.onClick([this, screen] { moveTo(screen); });
}

// playWeek does the work and its answer picks the screen. A week without a match goes to the
// loading screen at the frame for passing time, and a finished season to its own screen.
void HubScreen::btnToFormationClick() {
    switch (playWeek(game())) {
        case PlayRoad::Match: return moveTo(ScreenId::lineUpScreen);
        case PlayRoad::RestWeek: return moveTo(ScreenId::loadingScreen, kLoadingPassFrame);
        case PlayRoad::SeasonEnd: return moveTo(ScreenId::seasonEndScreen);
    }
}

void HubScreen::btnFriendlyClick() {
    // The friendly is accepted first, so that the line-up screen opens on that match.
    acceptFriendly(game());
    moveTo(ScreenId::lineUpScreen);
}

void HubScreen::btnAdvert2Click() {
    context.ads.showRewardedVideo(kTeamReward);

    // The video is used up, even if it is closed before it has paid.
    btnAdvert2.hide();
}

void HubScreen::btnDayPlusClick() {
    fastForward(game());
    moveTo(ScreenId::loadingScreen, kLoadingPassFrame);
}

void HubScreen::advertEvent(const AdEvent& event) {
    // The test of the reward is nested on purpose: a grant of some other reward must end here and
    // not fall through to the branch for video events, which would decide on the button afresh.
    if (event.type == AdEvent::Type::RewardGranted) {
        if (event.rewardType == kTeamReward) btnAdvert2.hide();
    } else if (event.kind == AdKind::RewardedVideo) {
        btnAdvert2.show(needsTeamReward(condition));
    }
}

void HubScreen::paint(const Painter& painter) const {
    paintStadiumBackdrop(painter, userKit());
    // The glow is stretched to 3.4 times its width and centred at 470, a little above the
    // manager's lower edge at 494, so it lies as a pool of light about his feet.
    painter.picture(glowArt({0xF4FFB0}), Point{172, 470}, 1.2, {.widthFactor = 3.4});
}

}  // namespace boots
