#include "hosts/native/font_fallbacks.h"

#include <algorithm>
#include <memory>

#include "hosts/native/sdl_support.h"

namespace boots {
namespace {

using PatternPtr = std::unique_ptr<FcPattern, FreedBy<FcPatternDestroy>>;
using CharSetPtr = std::unique_ptr<FcCharSet, FreedBy<FcCharSetDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, FreedBy<FcFontSetDestroy>>;

/// Colour fonts come in bitmaps of one size, which SDL_ttf neither scales nor tints; bitmap fonts likewise.
bool drawableAtAnySize(const FcPattern* font) {
    FcBool yes = FcFalse;
    if (FcPatternGetBool(font, FC_COLOR, 0, &yes) == FcResultMatch && yes) return false;
    return FcPatternGetBool(font, FC_OUTLINE, 0, &yes) != FcResultMatch || yes;
}

/// A face this much lighter than the weight wanted, a regular one for a bold style, is emboldened.
constexpr int kLightest = 60;

bool has(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

}  // namespace

FontFallbacks::~FontFallbacks() {
    if (config != nullptr) FcConfigDestroy(config);
}

const FontFile* FontFallbacks::find(char32_t character, int weight) {
    const auto [place, isNew] = found.try_emplace({character, weight}, nullptr);
    if (isNew) place->second = search(character, weight);
    return place->second;
}

const FontFile* FontFallbacks::search(char32_t character, int weight) {
    if (config == nullptr) config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return nullptr;

    const PatternPtr wanted(FcPatternCreate());
    const CharSetPtr characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const FontSetPtr sorted(FcFontSort(config, wanted.get(), FcFalse, nullptr, &result));
    if (!sorted) return nullptr;
    for (int index = 0; index < sorted->nfont; ++index) {
        const FcPattern* font = sorted->fonts[index];
        FcChar8* path = nullptr;
        if (!has(font, character) || !drawableAtAnySize(font) ||
            FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) {
            continue;
        }
        int face = 0;
        int itsWeight = weight;
        FcPatternGetInteger(font, FC_INDEX, 0, &face);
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
