#include "display/image_cache.h"

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace boots {
namespace {

/// In square stage units: room for the ground at both zooms, the backdrops that must outlast a match, and
/// all that the match itself shows.
constexpr double kBudget = 8'000'000;
constexpr std::size_t kMostWidths = 2000;

/// In square stage units, a full-screen picture's worth. A frame that lets go of that much hands the memory
/// back to the system: the allocator would keep it, and a picture's pixels leave holes that little else fits.
constexpr double kReturnedAfter = 1136 * 640;

/// Gives the memory that the allocator keeps for itself back to the system, where the allocator can.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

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
    const double pixelsPerUnit = canvas.pixelsPerUnit();
    const double budget = kBudget * pixelsPerUnit * pixelsPerUnit;
    if (static_cast<double>(pixels) > budget) {
        std::vector<Entries::iterator> idle;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry->second.lastUsed < frame) idle.push_back(entry);
        }
        std::sort(idle.begin(), idle.end(),
                  [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (const auto entry : idle) {
            if (static_cast<double>(pixels) <= budget * 0.97) break;
            drop(entry);
        }
    }
    if (static_cast<double>(released) >= kReturnedAfter * pixelsPerUnit * pixelsPerUnit) returnFreedMemory();
    released = 0;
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

void ImageCache::drop(Entries::iterator entry) {
    pixels -= cost(entry->second.image);
    released += cost(entry->second.image);
    canvas.release(entry->second.image.id);
    entries.erase(entry);
}

void ImageCache::dropPieces() {
    for (const std::string& key : pieces) {
        const auto piece = entries.find(key);
        if (piece != entries.end() && piece->second.lastUsed == 0) drop(piece);
    }
    pieces.clear();
}

}  // namespace boots
