#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace boots {

/// A file that the game ships with is missing or unusable. The message is one line, fit to show.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder of files that the game ships with: art, sounds, rows and settings.
class Assets {
public:
    explicit Assets(std::string folder) : folder(std::move(folder)) {}

    std::string pathOf(std::string_view name) const;

    /// The whole file. Throws AssetError.
    std::string read(std::string_view name) const;

    /// Opens each file that the game was built with, so that a missing one is named at the start rather
    /// than when a screen first needs it. Throws AssetError.
    void checkAllThere() const;

    /// The files of the folder that the game was built with: "art/icons/back.svg".
    static std::span<const std::string_view> shippedNames();

private:
    std::string folder;
};

}  // namespace boots
