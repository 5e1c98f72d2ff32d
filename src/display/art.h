#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/assets.h"

namespace boots {

/// A picture of assets/art/ and the colours for its slots, which the file writes `var(--shirt,#E62B34)`.
class Art {
public:
    /// The path without folder and ending: "icons/back".
    explicit Art(std::string name) : key_(std::move(name)) {}

    Art with(std::string_view slot, Color color) const;

    std::string_view name() const { return std::string_view(key_).substr(0, key_.find(';')); }

    /// The name and the colours, as "icons/back;ink#FFFFFF".
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

/// Reads each picture's file once and makes documents of it, at any size and in any colours.
class ArtLibrary {
public:
    explicit ArtLibrary(const Assets& assets) : assets(assets) {}

    /// The picture's extent in its own units. Throws AssetError.
    Rect viewBox(const Art& art) { return source(art).viewBox; }

    /// An SVG document in which the picture fills `width` x `height` pixels.
    std::string document(const Art& art, int width, int height, bool mirrored);

private:
    struct Source {
        Rect viewBox;
        std::string shapes;  ///< all that stands inside the root element
    };

    const Source& source(const Art& art);

    const Assets& assets;
    std::unordered_map<std::string, Source> sources;
};

/// An SVG document around shapes that are given in pixels.
std::string svgDocument(std::string_view shapes, int width, int height);

}  // namespace boots
