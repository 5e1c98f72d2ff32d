#pragma once

#include <string>
#include <string_view>

#include "platform/assets.h"

namespace boots {

/// What a publisher sets, in assets/settings.json. An empty unit never loads; an empty page never opens.
struct BuildSettings {
    std::string startupAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    std::string dayHundredAdUnit;

    std::string leagueStorePage;
    std::string trialStorePage;
    std::string makerAppStorePage;
    std::string socialPage;

    bool developerControls = false;  ///< shows the fast-forward, fixed-result and diagnostic controls

    /// Sets one by name, from text. Throws std::invalid_argument.
    void set(std::string_view name, const std::string& value);
};

/// Throws AssetError.
BuildSettings loadBuildSettings(const Assets& assets);

}  // namespace boots
