#pragma once

#include <deque>

#include "platform/ad_service.h"
#include "widgets/buttons.h"

namespace boots {

/// The built-in advertising service. It keeps the whole contract of a real one, with the game's own
/// placards for adverts, and is the layer of the stage that they stand on.
class PlacardAds final : public AdService, public Node {
public:
    PlacardAds();

    void start(const std::string& unit) override;
    void showBanner() override;
    void setBannerVisible(bool shown) override { bannerAd.show(shown && hasBanner); }
    void destroyBanner() override;
    void load(AdKind kind, const std::string& unit) override;
    bool isReady(AdKind kind) const override { return slots[kind].ready; }
    void showInterstitial() override;
    void showRewardedVideo(const std::string& rewardType) override;
    void loadAndShowRewardedVideo(const std::string& unit, const std::string& rewardType) override;
    std::optional<AdEvent> takeEvent() override;

protected:
    void tick() override;

private:
    struct Slot {
        int ticksToLoad = 0;  ///< 0 while nothing is on its way
        bool ready = false;
    };

    void arrive(AdKind kind);
    bool use(AdKind kind);
    Clip& addPlacard(std::string placardName, Clip::FramePainting painting);

    bool started = false;
    bool hasBanner = false;
    std::string bannerUnit;
    EnumArray<AdKind, Slot, 3> slots;
    std::string reward;                           ///< what the video on show grants at its end
    std::optional<std::string> rewardOnceLoaded;  ///< the video on its way shows itself
    std::deque<AdEvent> events;

    Node& bannerAd;
    Clip& interstitialAd;
    Clip& rewardedVideo;
    Label& txtReward;  ///< names what the video on show grants
};

}  // namespace boots
