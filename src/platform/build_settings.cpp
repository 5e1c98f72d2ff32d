/*
 * Turns the settings file into a BuildSettings. Each JSON entry goes through `set` as text, which
 * finds its field in a table of member pointers or treats it as the one switch. An entry that is
 * absent leaves its field at the default, while an unknown name or a bad switch value stops the
 * load.
 */
#include "platform/build_settings.h"

#include <array>
#include <nlohmann/json.hpp>

namespace boots {
namespace {

constexpr std::string_view kFile = "settings.json";

// A new text setting needs a row here, or `set` rejects its name.
constexpr std::array<std::pair<std::string_view, std::string BuildSettings::*>, 8> kTexts{{
    {"startupAdUnit", &BuildSettings::startupAdUnit},
    {"interstitialAdUnit", &BuildSettings::interstitialAdUnit},
    {"rewardedAdUnit", &BuildSettings::rewardedAdUnit},
    {"dayHundredAdUnit", &BuildSettings::dayHundredAdUnit},
    {"leagueStorePage", &BuildSettings::leagueStorePage},
    {"trialStorePage", &BuildSettings::trialStorePage},
    {"makerAppStorePage", &BuildSettings::makerAppStorePage},
    {"socialPage", &BuildSettings::socialPage},
}};

bool parseSwitch(const std::string& value) {
    if (value == "true" || value == "on" || value == "1") return true;
    if (value == "false" || value == "off" || value == "0") return false;
    throw std::invalid_argument("'" + value + "' is neither true nor false");
}

}  // namespace

void BuildSettings::set(std::string_view name, const std::string& value) {
    for (const auto& [key, field] : kTexts) {
        if (key != name) continue;
        this->*field = value;
        return;
    }
    if (name != "developerControls")
        throw std::invalid_argument("there is no setting '" + std::string(name) + "'");
    developerControls = parseSwitch(value);
}

BuildSettings loadBuildSettings(const Assets& assets) {
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // the next check catches both cases.
    const auto json = nlohmann::json::parse(assets.read(kFile), nullptr, false);
    if (!json.is_object()) throw AssetError(assets.pathOf(kFile) + " is not a JSON object");

    BuildSettings settings;
    try {
        for (const auto& entry : json.items()) {
            const nlohmann::json& value = entry.value();
            // Values that are not strings go back to their JSON text, so a plain `true` and the
            // string "true" both reach `parseSwitch` as the same word.
            settings.set(entry.key(), value.is_string() ? value.get<std::string>() : value.dump());
        }
    } catch (const std::invalid_argument& error) {
        // `set` knows nothing of files, so the path is added here and the caller has one exception
        // type to handle.
        throw AssetError(assets.pathOf(kFile) + ": " + error.what());
    }
    return settings;
}

}  // namespace boots
