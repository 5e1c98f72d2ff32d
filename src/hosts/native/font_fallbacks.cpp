#include "hosts/native/font_fallbacks.h"

#include <algorithm>
#include <future>
#include <memory>

namespace boots {
namespace {

using PatternPtr = std::unique_ptr<FcPattern, FreedBy<FcPatternDestroy>>;

/// A face this much lighter than the weight wanted, a regular one for a bold style, is emboldened.
constexpr int kLightest = 60;

/// The fonts of the system, loaded once for the process on a thread of its own from the first call on: it
/// takes some 20 ms, which no frame should wait for when a name in another script first shows.
const std::shared_future<FcConfig*>& systemFonts() {
    struct Loading {
        std::shared_future<FcConfig*> loaded =
            std::async(std::launch::async, [] { return FcInitLoadConfigAndFonts(); }).share();
        ~Loading() {
            if (FcConfig* config = loaded.get()) FcConfigDestroy(config);
        }
    };
    static const Loading loading;
    return loading.loaded;
}

/// Colour fonts come in bitmaps of one size, which SDL_ttf neither scales nor tints; bitmap fonts likewise.
bool drawableAtAnySize(const FcPattern* font) {
    FcBool yes = FcFalse;
    if (FcPatternGetBool(font, FC_COLOR, 0, &yes) == FcResultMatch && yes) return false;
    return FcPatternGetBool(font, FC_OUTLINE, 0, &yes) != FcResultMatch || yes;
}

bool hasAll(const FcPattern* font, std::u32string_view characters) {
    FcCharSet* its = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &its) == FcResultMatch &&
           std::all_of(characters.begin(), characters.end(),
                       [its](char32_t character) { return FcCharSetHasChar(its, character) != 0; });
}

}  // namespace

FontFallbacks::FontFallbacks() {
    systemFonts();
}

const FontFile* FontFallbacks::find(std::u32string_view characters, int weight) {
    const auto [place, isNew] = found.try_emplace({std::u32string(characters), weight}, nullptr);
    if (isNew) place->second = search(characters, weight);
    return place->second;
}

void FontFallbacks::refuse(const FontFile& file) {
    refused.emplace(file.path, file.index);
    std::erase_if(found, [&file](const auto& entry) { return entry.second == &file; });
}

const FcFontSet* FontFallbacks::sortedFor(int weight) {
    auto& sorted = sortedByWeight[weight];
    FcConfig* config = systemFonts().get();
    if (!sorted && config != nullptr) {
        const PatternPtr wanted(FcPatternCreate());
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
        FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        sorted.reset(FcFontSort(config, wanted.get(), FcFalse, nullptr, &result));
    }
    return sorted.get();
}

const FontFile* FontFallbacks::search(std::u32string_view characters, int weight) {
    const FcFontSet* sorted = sortedFor(weight);
    if (sorted == nullptr) return nullptr;
    for (int index = 0; index < sorted->nfont; ++index) {
        const FcPattern* font = sorted->fonts[index];
        FcChar8* path = nullptr;
        if (!hasAll(font, characters) || !drawableAtAnySize(font) ||
            FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) {
            continue;
        }
        int face = 0;
        int itsWeight = weight;
        FcPatternGetInteger(font, FC_INDEX, 0, &face);
        if (refused.contains({reinterpret_cast<const char*>(path), face})) continue;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &itsWeight);
        const FontFile file{reinterpret_cast<const char*>(path), face, itsWeight + kLightest < weight};
        const auto same = std::find_if(files.begin(), files.end(), [&](const FontFile& known) {
            return known.path == file.path && known.index == file.index && known.embolden == file.embolden;
        });
        return same != files.end() ? &*same : &files.emplace_back(file);
    }
    return nullptr;
}

}  // namespace boots
