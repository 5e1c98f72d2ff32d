/*
 * Stands in for an advertising service with placards drawn on the stage. A load request starts a
 * countdown in the slot of its kind, tick() runs it down, and arrive() marks the slot ready;
 * showing an interstitial or a video then spends that readiness. Arrivals and rewards wait in one
 * queue, which takeEvent() empties from the oldest on. Loads are ignored until start() has been
 * called.
 */
#include "app/placard_ads.h"

#include <utility>

#include "widgets/figures.h"
#include "widgets/logo.h"

namespace boots {
namespace {

constexpr int kLoadingTicks = 5;
constexpr int kVideoTicks = 3 * kTicksPerSecond;
constexpr Rect kCloseButton{1056, 16, 64, 64};
constexpr Color kPlacard{0x070B18};

void paintBanner(const Painter& painter) {
    painter.fill({0, 0, kBannerAdvert.w, kBannerAdvert.h}, kPlacard);
    painter.picture(Art("logo/boot"), Rect{12, 8, 52, 34});
    painter.text("Boots & Clipboard", Point{74, 17}, headline(22, kChalk));
    painter.text("Run the club. Take the shot.", Point{74, 37}, body(16, kMist));
    painter.text("Ad", Point{310, 15}, caption({0x5D6B96}).right());
}

void paintInterstitial(const Painter& painter, int /*frame*/) {
    paintPlainBackdrop(painter);
    paintLogo(painter, {568, 290});
    painter.text("A word from our sponsor: there is always another match.", Point{568, 470},
                 body(26, kMist).centred());
    painter.text("Advert", Point{24, 48}, caption());
}

/// A player keeps the ball up for as long as the video lasts.
void paintVideo(const Painter& painter, int frame) {
    paintPlainBackdrop(painter);
    paintFigure(painter, {260, 130}, 5, 7, 1.5, {}, Mood::Glad);
    const double bounce = std::abs(wave(frame, 36));
    // The absolute value folds the lower half of the swing upwards, so the ball never sinks below
    // y = 104; at a bounce of 1 it is at 34.
    painter.picture(ballArt(), Point{262, 104 - 70 * bounce}, 2.6, {.degrees = frame * 6.0});
    paintLogo(painter, {750, 280}, 0.85, frame);
    painter.text("Advert", Point{24, 48}, caption());

    const Rect bar{268, 568, 600, 12};
    painter.fill(bar, kRaised, 6);
    // The width is a double and is multiplied first, which keeps the division from being one of
    // whole numbers: halfway through the video the bar is 300 wide.
    painter.fill({bar.x, bar.y, bar.w * frame / kVideoTicks, bar.h}, kVolt, 6);
}

}  // namespace

PlacardAds::PlacardAds()
    : Node("", kStage),
      bannerAd(add<Drawing>("bannerAd", kBannerAdvert, paintBanner).hide()),
      interstitialAd(addPlacard("interstitialAd", paintInterstitial)),
      rewardedVideo(addPlacard("rewardedVideo", paintVideo)),
      txtReward(rewardedVideo.add<Label>("txtReward", {168, 520, 800, 40}, body(24, kMist).centred())) {
    bannerAd.solid = true;
}

void PlacardAds::start(const std::string& unit) {
    started = true;
    bannerUnit = unit;
}

void PlacardAds::showBanner() {
    // The banner needs no loading, only a unit from start(). Without one, hasBanner stays false
    // and setBannerVisible() keeps the banner hidden.
    hasBanner = !bannerUnit.empty();
    setBannerVisible(true);
}

void PlacardAds::destroyBanner() {
    hasBanner = false;
    bannerAd.hide();
}

void PlacardAds::load(AdKind kind, const std::string& unit) {
    Slot& slot = slots[kind];
    // A request for a kind that is ready or on its way changes nothing, so repeated calls cannot
    // put off its arrival.
    if (started && !unit.empty() && !slot.ready && slot.ticksToLoad == 0) slot.ticksToLoad = kLoadingTicks;
}

void PlacardAds::showInterstitial() {
    if (use(AdKind::Interstitial)) interstitialAd.show();
}

void PlacardAds::showRewardedVideo(const std::string& rewardType) {
    if (!use(AdKind::RewardedVideo)) return;
    reward = rewardType;
    txtReward.text = "Watch to the end for your reward: " + rewardType;
    rewardedVideo.show();
    rewardedVideo.play(1, kVideoTicks);
}

void PlacardAds::loadAndShowRewardedVideo(const std::string& unit, const std::string& rewardType) {
    if (!started || unit.empty()) return;
    // Unlike load(), this starts the countdown afresh even when one is running, and a later call
    // replaces the reward type of an earlier one.
    slots[AdKind::RewardedVideo].ticksToLoad = kLoadingTicks;
    rewardOnceLoaded = rewardType;
}

std::optional<AdEvent> PlacardAds::takeEvent() {
    if (events.empty()) return std::nullopt;
    AdEvent oldest = std::move(events.front());
    events.pop_front();
    return oldest;
}

void PlacardAds::tick() {
    // A video that was closed early is no longer visible and so grants nothing. Hiding it here
    // also keeps the reward from being granted again on the next tick.
    if (rewardedVideo.visible && !rewardedVideo.isPlaying()) {
        rewardedVideo.hide();
        events.push_back({AdEvent::Type::RewardGranted, AdKind::RewardedVideo, reward});
    }
    for (const AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo}) {
        if (slots[kind].ticksToLoad > 0 && --slots[kind].ticksToLoad == 0) arrive(kind);
    }
}

void PlacardAds::arrive(AdKind kind) {
    slots[kind].ready = true;
    if (kind == AdKind::RewardedVideo && rewardOnceLoaded) {
        showRewardedVideo(*std::exchange(rewardOnceLoaded, std::nullopt));
    }
    // A video that showed itself just above has used up its readiness, so no Received event is
    // queued for an advert that can no longer be shown.
    if (slots[kind].ready) events.push_back({AdEvent::Type::Received, kind, {}});
}

bool PlacardAds::use(AdKind kind) {
    return std::exchange(slots[kind].ready, false);
}

Clip& PlacardAds::addPlacard(std::string placardName, Clip::FramePainting painting) {
    auto& placard = add<Clip>(std::move(placardName), kStage, std::move(painting));
    placard.solid = true;
    placard.hide();
    // The lambda refers to the clip itself, not to the local name for it, so the button still
    // works after this function has returned.
    placard.add<Button>("btnCloseAdvert", kCloseButton, ButtonLook{.icon = "close"}).onClick([&placard] {
        placard.hide();
    });
    return placard;
}

}  // namespace boots
