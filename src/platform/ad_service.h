#pragma once

#include <optional>
#include <string>

namespace boots {

enum class AdKind { Banner, Interstitial, RewardedVideo };

struct AdEvent {
    enum class Type { Received, RewardGranted };

    Type type;
    AdKind kind;
    std::string rewardType;  ///< of a reward: the name that the video was shown under
};

/// An advertising service. Nothing here fails aloud: an advert that cannot be had is simply not shown.
class AdService {
public:
    virtual ~AdService() = default;

    /// Comes before every other call. The banner belongs to this unit.
    virtual void start(const std::string& unit) = 0;

    /// Puts a new banner at the bottom left, in place of any other.
    virtual void showBanner() = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void destroyBanner() = 0;

    /// Fetches an interstitial or a rewarded video, to be shown later.
    virtual void load(AdKind kind, const std::string& unit) = 0;
    virtual bool isReady(AdKind kind) const = 0;

    /// These two use up the advert that is ready, and do nothing when none is.
    virtual void showInterstitial() = 0;
    virtual void showRewardedVideo(const std::string& rewardType) = 0;

    /// Fetches a rewarded video that shows itself as soon as it arrives.
    virtual void loadAndShowRewardedVideo(const std::string& unit, const std::string& rewardType) = 0;

    /// The oldest event not yet taken. The game asks between ticks.
    virtual std::optional<AdEvent> takeEvent() = 0;
};

}  // namespace boots
