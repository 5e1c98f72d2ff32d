/*
 * Runs the week's loading pass one job to a frame, behind a tip, a chore and a run towards goal,
 * and then moves on to the news. frameReached drives it, and its case numbers set the order of the
 * jobs. Entered at frame 1 it also sets up the season; entered at kLoadingPassFrame it goes
 * straight to the week; entered at kLoadingTailFrame it shows just the club room until the last
 * frame.
 */
#include "season/screens/loading_screen.h"

#include "season/ai_teams.h"
#include "season/loading_pass.h"
#include "season/player_table.h"
#include "season/screens/tip_picture.h"
#include "state/season_setup.h"
#include "widgets/club_rooms.h"
#include "widgets/figures.h"

namespace boots {
namespace {

constexpr Rect kCrest{13, 13, 66, 66};
constexpr Rect kClubName{88, 22, 432, 48};
constexpr Rect kNewsLine{540, 22, 580, 48};
constexpr Point kTipsAt{16, 104};
constexpr Rect kChoreCard{900, 104, 220, 352};
constexpr Rect kRun{16, 480, 1104, 100};

constexpr int kLastFrame = 163;
constexpr int kLastDayWithoutBanner = 8;  ///< in league mode

}  // namespace

LoadingScreen::LoadingScreen(ScreenContext& context)
    : Screen(context),
      animTips(add<TipCard>("animTips", kTipsAt, userKit())),
      animTip(add<ChoreCard>("animTip", kChoreCard, userKit())),
      txtLoading(
          add<Label>("txtLoading", kNewsLine, strong(24, kMist).right(), "Getting ready for match day…")) {
    add<Crest>("", kCrest, userKit());
    add<Label>("", kClubName, headline(40), game().atm().teamInfo.teamName);
    add<Drawing>("", kRun, [this](const Painter& painter) {
        paintRunToGoal(painter, {0, 0, kRun.w, kRun.h}, userKit(), progress(age, 0, kLastFrame), age);
    });
    animTips.btnTipsNext.onPress([this] { btnTipsNextClick(); });
    animTip.enter(2);
}

void LoadingScreen::frameReached(int reached) {
    // The frame of entry, seen while age is still 0, settles the mode for the whole stay.
    if (age == 0) isBetweenNews = reached == kLoadingTailFrame;
    switch (reached) {
        case 1: return setUpSeason(game());
        case kLoadingPassFrame: return startWeek();
        case 3: return refreshPlayerTable(game());
        case 4: return developAndRate(game());
        case 5: return announce(updateAiTeams(game()));
        case kLastFrame: return moveTo(ScreenId::newsScreen);
        default: return;
    }
}

void LoadingScreen::startWeek() {
    // The last tip is left out of this first draw; the Next button draws from the full count.
    animTips.turnTo(context.decoration.below(kTipCount - 1));
    beginWeek(game());
    announce(retryLine(career()));
    // A draw of 0 becomes 1, so the card is never set to frame 0.
    animTip.frame = std::max(context.decoration.below(kChoreCount), 1);
    if (!career().challengeMode && career().day <= kLastDayWithoutBanner) context.ads.setBannerVisible(false);
}

void LoadingScreen::announce(const std::optional<std::string>& news) {
    // With no news the line keeps what it had, so a later step without any does not wipe out an
    // earlier one's.
    if (!news) return;
    txtLoading.text = *news;
    txtLoading.style = txtLoading.style.in(kGold).sized(28);
}

void LoadingScreen::btnTipsNextClick() {
    animTips.turnTo(context.decoration.below(kTipCount));
}

void LoadingScreen::paint(const Painter& painter) const {
    // On an ordinary visit the club room, the shine and the plain backdrop are painted offstage,
    // and what shows is the stadium.
    paintClubRoom(isBetweenNews ? painter : painter.offstage(), clubRoomOf(career().week), userKit());
    if (isBetweenNews) return;
    painter.offstage().picture(shineArt(), Point{});
    paintPlainBackdrop(painter.offstage());
    paintStadiumBackdrop(painter, userKit());
}

void LoadingScreen::paintChildren(const Painter& painter) const {
    if (!isBetweenNews) Screen::paintChildren(painter);
}

}  // namespace boots
