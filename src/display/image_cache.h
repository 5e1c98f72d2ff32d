#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/enum_array.h"
#include "platform/canvas.h"

namespace boots {

/// Keeps what the canvas has rasterised and measured, within a budget, so that each is made only once.
class ImageCache {
public:
    explicit ImageCache(Canvas& canvas) : canvas(canvas) {}
    ~ImageCache() { clear(); }
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    /// The image kept under `key`, made by `make(canvas)` if there is none.
    template <class Make>
    Image image(const std::string& key, Make make) {
        auto found = entries.find(key);
        if (found == entries.end()) {
            found = keep(key, make(canvas));
            if (composing > 0) pieces.push_back(key);
        }
        if (composing == 0) found->second.lastUsed = frame;
        return found->second.image;
    }

    /// The same for a picture composed of others. The pieces made for it go as soon as it is made, unless
    /// something else has shown them.
    template <class Make>
    Image composition(const std::string& key, Make make) {
        return image(key, [&](Canvas& target) {
            ++composing;
            const Image composed = make(target);
            if (--composing == 0) dropPieces();
            return composed;
        });
    }

    /// At a font size of 1.
    double textWidth(const std::string& text, Font font);

    /// Lets the images unused for longest go until the rest fit the budget. This frame's all stay.
    void endFrame();

    void clear();

private:
    struct Entry {
        Image image;
        std::int64_t lastUsed = 0;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    Entries::iterator keep(const std::string& key, Image made);
    void drop(Entries::iterator entry);
    void dropPieces();

    Canvas& canvas;
    Entries entries;
    std::vector<std::string> pieces;  ///< made for the composition under way
    EnumArray<Font, std::unordered_map<std::string, double>, kFontCount> widths;
    std::int64_t pixels = 0;
    std::int64_t released = 0;
    std::int64_t frame = 1;
    int composing = 0;
};

}  // namespace boots
