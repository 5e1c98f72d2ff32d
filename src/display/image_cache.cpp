#include "display/image_cache.h"

#include <algorithm>
#include <vector>

namespace boots {
namespace {

/// In square stage units: room for the ground at both zooms, the backdrops that must outlast a match, and
/// all that the match itself shows.
constexpr double kBudget = 8'000'000;
constexpr std::size_t kMostWidths = 2000;

/// Small images are charged a little extra, for the bookkeeping that comes with each.
std::int64_t cost(const Image& image) {
    return std::int64_t{image.width} * image.height + 256;
}

}  // namespace

double ImageCache::textWidth(const std::string& text, Font font) {
    auto& known = widths[font];
    if (const auto found = known.find(text); found != known.end()) return found->second;
    if (known.size() >= kMostWidths) known.clear();
    return known[text] = canvas.textWidth(text, font);
}

void ImageCache::endFrame() {
    const double budget = kBudget * canvas.pixelsPerUnit() * canvas.pixelsPerUnit();
    if (static_cast<double>(pixels) > budget) {
        std::vector<Entries::iterator> idle;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry->second.lastUsed < frame) idle.push_back(entry);
        }
        std::sort(idle.begin(), idle.end(),
                  [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (const auto entry : idle) {
            if (static_cast<double>(pixels) <= budget * 0.97) break;
            pixels -= cost(entry->second.image);
            canvas.release(entry->second.image.id);
            entries.erase(entry);
        }
    }
    ++frame;
}

void ImageCache::clear() {
    for (const auto& entry : entries) canvas.release(entry.second.image.id);
    entries.clear();
    pixels = 0;
}

ImageCache::Entries::iterator ImageCache::keep(const std::string& key, Image made) {
    pixels += cost(made);
    return entries.emplace(key, Entry{made}).first;
}

}  // namespace boots
