#include "hosts/native/sdl_fonts.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "hosts/native/line_order.h"

namespace boots {
namespace {

struct FontFiles {
    const char* own;
    const char* fallback;
    int weight;
};

constexpr EnumArray<Font, FontFiles, kFontCount> kFontFiles{{{
    {BOOTS_FONT_HEADLINE, BOOTS_FONT_FALLBACK_BOLD, FC_WEIGHT_BOLD},
    {BOOTS_FONT_BODY, BOOTS_FONT_FALLBACK, FC_WEIGHT_MEDIUM},
    {BOOTS_FONT_BOLD, BOOTS_FONT_FALLBACK_BOLD, FC_WEIGHT_BOLD},
    {BOOTS_FONT_DIGITS, BOOTS_FONT_HEADLINE, FC_WEIGHT_BOLD},
}}};

constexpr double kMeasuringSize = 200;
constexpr std::size_t kMostFaces = 64;

/// SDL_ttf takes whole points only; at 18 dots an inch a point is a quarter of a pixel.
constexpr int kDotsPerInch = 18;
constexpr int kPointsPerPixel = 72 / kDotsPerInch;

}  // namespace

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + SDL_GetError());
    for (std::size_t index = 0; index < kFontCount; ++index) {
        const auto font = static_cast<Font>(index);
        styles[font] = {gameFile(kFontFiles[font].own), gameFile(kFontFiles[font].fallback),
                        kFontFiles[font].weight};
    }
}

const FontFile* SdlFonts::gameFile(const char* path) {
    const auto known = std::find_if(gameFiles.begin(), gameFiles.end(),
                                    [path](const FontFile& file) { return file.path == path; });
    if (known != gameFiles.end()) return &*known;
    gameFiles.push_back({path, 0, false, true});
    face(gameFiles.back(), kMeasuringSize);
    return &gameFiles.back();
}

SdlFonts::~SdlFonts() {
    faces.clear();
    TTF_Quit();
}

double SdlFonts::width(const std::string& text, Font font) {
    double total = 0;
    for (const Run& run : runsOf(text, font, kMeasuringSize)) {
        int width = 0;
        TTF_SizeUTF8(ready(run), run.text.c_str(), &width, nullptr);
        total += width;
    }
    return total / kMeasuringSize;
}

SdlFonts::Line SdlFonts::render(const std::string& text, Font font, double pixelSize, std::uint32_t rgb) {
    const Color color{rgb};
    const SDL_Color ink{static_cast<Uint8>(color.red()), static_cast<Uint8>(color.green()),
                        static_cast<Uint8>(color.blue()), 255};
    std::vector<Line> pieces;
    int width = 0;
    int above = 0;
    int below = 0;
    for (const Run& run : runsOf(text, font, pixelSize)) {
        TTF_Font* shaped = ready(run);
        Line piece{SurfacePtr(TTF_RenderUTF8_Blended(shaped, run.text.c_str(), ink)), TTF_FontAscent(shaped)};
        if (!piece.surface) continue;
        width += piece.surface->w;
        above = std::max(above, piece.baseline);
        below = std::max(below, piece.surface->h - piece.baseline);
        pieces.push_back(std::move(piece));
    }
    if (pieces.size() <= 1) return pieces.empty() ? Line{} : std::move(pieces.front());

    Line line{
        SurfacePtr(made(SDL_CreateRGBSurfaceWithFormat(0, width, above + below, 32, SDL_PIXELFORMAT_ARGB8888),
                        "draw a text")),
        above};
    int x = 0;
    for (const Line& piece : pieces) {
        SDL_Rect place{x, above - piece.baseline, 0, 0};
        SDL_SetSurfaceBlendMode(piece.surface.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(piece.surface.get(), nullptr, line.surface.get(), &place);
        x += piece.surface->w;
    }
    return line;
}

std::vector<SdlFonts::Run> SdlFonts::runsOf(const std::string& text, Font font, double pixelSize) {
    if (faces.size() > kMostFaces) faces.clear();
    const std::u32string characters = decode(text);
    std::vector<const FontFile*> files;  // each file once, in the order of first use
    std::vector<int> fileOf;             // of each character, into files
    fileOf.reserve(characters.size());
    const FontFile* previous = nullptr;
    for (const char32_t character : characters) {
        const FontFile* file = fileFor(character, font, previous);
        const auto known = std::find(files.begin(), files.end(), file);
        fileOf.push_back(static_cast<int>(known - files.begin()));
        if (known == files.end()) files.push_back(file);
        previous = file;
    }

    std::vector<Run> runs;
    for (const TextRun& run : orderedRuns(characters, fileOf)) {
        Face* opened = face(*files[static_cast<std::size_t>(run.font)], pixelSize);
        if (opened == nullptr) return runsOf(text, font, pixelSize);  // with that face refused
        runs.push_back({opened,
                        encode(std::u32string_view(characters).substr(run.begin, run.end - run.begin)),
                        run.rightToLeft, run.script});
    }
    return runs;
}

const FontFile* SdlFonts::fileFor(char32_t character, Font font, const FontFile* previous) {
    if (previous != nullptr &&
        (isFormatting(character) || (isMark(character) && provides(*previous, character)))) {
        return previous;
    }
    const Style& style = styles[font];
    if (provides(*style.own, character)) return style.own;
    const auto [place, isNew] = chosen[font].try_emplace(character, style.fallback);
    if (isNew && !provides(*style.fallback, character)) {
        const int weight = takesWeight(character) ? style.weight : FC_WEIGHT_REGULAR;
        const FontFile* found = fallbacks.find(character, weight);
        while (found != nullptr && face(*found, kMeasuringSize) == nullptr) {
            found = fallbacks.find(character, weight);
        }
        if (found != nullptr) place->second = found;
    }
    return place->second;
}

bool SdlFonts::provides(const FontFile& file, char32_t character) {
    const Face* opened = face(file, kMeasuringSize);
    return opened != nullptr && TTF_GlyphIsProvided32(opened->font.get(), character) != 0;
}

SdlFonts::Face* SdlFonts::face(const FontFile& file, double pixelSize) {
    const int points = std::max(1, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)));
    const auto [place, isNew] = faces.try_emplace({&file, points});
    Face& opened = place->second;
    if (isNew) {
        opened.font.reset(
            TTF_OpenFontIndexDPI(file.path.c_str(), points, file.index, kDotsPerInch, kDotsPerInch));
        if (!opened.font) {
            faces.erase(place);
            if (isGameFile(file))
                throw std::runtime_error("cannot open " + file.path + ": " + SDL_GetError());
            refuse(file);
            return nullptr;
        }
        const bool hinted = file.hinted && pixelSize != kMeasuringSize;
        TTF_SetFontHinting(opened.font.get(), hinted ? TTF_HINTING_LIGHT_SUBPIXEL : TTF_HINTING_NONE);
        if (file.embolden) TTF_SetFontStyle(opened.font.get(), TTF_STYLE_BOLD);
    }
    return &opened;
}

bool SdlFonts::isGameFile(const FontFile& file) const {
    return std::any_of(gameFiles.begin(), gameFiles.end(),
                       [&file](const FontFile& own) { return &own == &file; });
}

void SdlFonts::refuse(const FontFile& file) {
    fallbacks.refuse(file);
    for (auto& files : chosen) {
        std::erase_if(files, [&file](const auto& entry) { return entry.second == &file; });
    }
}

TTF_Font* SdlFonts::ready(const Run& run) {
    Face& face = *run.face;
    if (face.rightToLeft != run.rightToLeft) {
        TTF_SetFontDirection(face.font.get(), run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        face.rightToLeft = run.rightToLeft;
    }
    if (face.script != run.script) {
        char name[] = "Zzzz";  // unknown, as SDL_ttf starts
        if (run.script != 0) {
            for (int index = 0; index < 4; ++index) {
                name[index] = static_cast<char>(run.script >> (24 - 8 * index));
            }
        }
        TTF_SetFontScriptName(face.font.get(), name);
        face.script = run.script;
    }
    return face.font.get();
}

}  // namespace boots
