#include "hosts/native/sdl_fonts.h"

#include <cmath>

#include "base/enum_array.h"
#include "base/text.h"

namespace boots {
namespace {

struct FontFiles {
    const char* own;
    const char* fallback;
};

constexpr EnumArray<Font, FontFiles, kFontCount> kFontFiles{{{
    {BOOTS_FONT_HEADLINE, BOOTS_FONT_FALLBACK_BOLD},
    {BOOTS_FONT_BODY, BOOTS_FONT_FALLBACK},
    {BOOTS_FONT_BOLD, BOOTS_FONT_FALLBACK_BOLD},
    {BOOTS_FONT_DIGITS, BOOTS_FONT_HEADLINE},
}}};

constexpr double kMeasuringSize = 200;
constexpr std::size_t kMostFaces = 64;

/// SDL_ttf takes whole points only; at 18 dots an inch a point is a quarter of a pixel.
constexpr int kDotsPerInch = 18;
constexpr int kPointsPerPixel = 72 / kDotsPerInch;

}  // namespace

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + SDL_GetError());
    for (const FontFiles& files : kFontFiles) {
        face(files.own, kMeasuringSize);
        face(files.fallback, kMeasuringSize);
    }
}

SdlFonts::~SdlFonts() {
    faces.clear();
    TTF_Quit();
}

double SdlFonts::width(const std::string& text, Font font) {
    double total = 0;
    for (const Run& run : runsOf(text, font, kMeasuringSize)) {
        int width = 0;
        TTF_SizeUTF8(run.face, run.text.c_str(), &width, nullptr);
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
        Line piece{SurfacePtr(TTF_RenderUTF8_Blended(run.face, run.text.c_str(), ink)),
                   TTF_FontAscent(run.face)};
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
    TTF_Font* own = face(kFontFiles[font].own, pixelSize);
    std::vector<Run> runs;
    for (const char32_t character : decode(text)) {
        const bool provided = TTF_GlyphIsProvided32(own, character) != 0;
        TTF_Font* chosen = provided ? own : face(kFontFiles[font].fallback, pixelSize);
        if (runs.empty() || runs.back().face != chosen) runs.push_back({chosen, {}});
        runs.back().text += encode({&character, 1});
    }
    return runs;
}

TTF_Font* SdlFonts::face(const char* file, double pixelSize) {
    const int points = std::max(1, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)));
    auto& opened = faces[{file, points}];
    if (!opened) {
        opened.reset(
            made(TTF_OpenFontDPI(file, points, kDotsPerInch, kDotsPerInch), std::string("open ") + file));
        TTF_SetFontHinting(opened.get(),
                           pixelSize == kMeasuringSize ? TTF_HINTING_NONE : TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return opened.get();
}

}  // namespace boots
