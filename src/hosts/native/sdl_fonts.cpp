/*
 * Measures and draws text that may need several fonts. A text is decoded, each character is given
 * a font file, and the line is split into runs that are measured or drawn one after the other from
 * the left. The style's own font comes first, then its fallback, then the fonts of the system.
 * Opened faces are cached by file and size, and choices of fallback by style and characters. A
 * system face that fails to open is struck from both the search and the choices, and the text is
 * worked out again.
 */
#include "hosts/native/sdl_fonts.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/unicode.h"
#include "hosts/native/line_order.h"

namespace boots {
namespace {

// The weight is on fontconfig's scale and matters once neither of the two files has the
// characters.
struct FontFiles {
    const char* own;
    const char* fallback;
    int weight;
};

// In the order of the Font values, which index it.
constexpr EnumArray<Font, FontFiles, kFontCount> kFontFiles{{{
    {BOOTS_FONT_HEADLINE, BOOTS_FONT_FALLBACK_BOLD, FC_WEIGHT_BOLD},
    {BOOTS_FONT_BODY, BOOTS_FONT_FALLBACK, FC_WEIGHT_MEDIUM},
    {BOOTS_FONT_BOLD, BOOTS_FONT_FALLBACK_BOLD, FC_WEIGHT_BOLD},
    {BOOTS_FONT_DIGITS, BOOTS_FONT_HEADLINE, FC_WEIGHT_BOLD},
}}};

// Widths are taken at this one large size and divided by it, so rounding to whole pixels hardly
// shows and a width scales evenly.
constexpr double kMeasuringSize = 200;
constexpr std::size_t kMostFaces = 64;

/// SDL_ttf takes whole points only; at 18 dots an inch a point is a quarter of a pixel.
constexpr int kDotsPerInch = 18;
// Four points to a pixel: a size of 20.3 pixels becomes 81 points, which is 20.25 pixels.
constexpr int kPointsPerPixel = 72 / kDotsPerInch;

/// How far a line may rise above its baseline, in font sizes: the tallest letters of any script with their
/// marks. What is stacked higher is cut off, so that the line keeps its place and stays within its box.
constexpr double kHighestRise = 1.2;

// Reads 32-bit pixels with alpha in the top byte, the form in which the blended rendering gives
// its pictures.
bool inkInRow(const SDL_Surface& picture, int y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
    return std::any_of(row, row + picture.w, [](Uint32 pixel) { return (pixel >> 24) != 0; });
}

/// A mark drawn below the letter, by its canonical combining class.
bool isMarkBelow(char32_t character) {
    switch (hb_unicode_combining_class(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_COMBINING_CLASS_ATTACHED_BELOW_LEFT:
        case HB_UNICODE_COMBINING_CLASS_ATTACHED_BELOW:
        case HB_UNICODE_COMBINING_CLASS_BELOW_LEFT:
        case HB_UNICODE_COMBINING_CLASS_BELOW:
        case HB_UNICODE_COMBINING_CLASS_BELOW_RIGHT:
        case HB_UNICODE_COMBINING_CLASS_DOUBLE_BELOW: return true;
        default: return false;
    }
}

/// How far SDL_ttf has moved a run down in its picture, in pixels, to make room for what rises above the
/// face's ascent: the picture is then taller than the face, with ink in its top row. What sinks below the
/// face makes the picture taller too, so where there is ink in the bottom row as well, the run is measured
/// again without its marks below the letters.
int risen(TTF_Font* font, const std::string& text, const SDL_Surface& picture) {
    // Take a face 40 high and a picture 46 high with ink in its top and bottom rows. If the text
    // without its lower marks measures 44, the run has moved down by 4, and the other 2 are what
    // hangs below.
    const int taller = picture.h - TTF_FontHeight(font);
    if (taller <= 0 || !inkInRow(picture, 0)) return 0;
    if (!inkInRow(picture, picture.h - 1)) return taller;
    std::u32string above = decode(text);
    std::erase_if(above, isMarkBelow);
    int height = 0;
    TTF_SizeUTF8(font, encode(above).c_str(), nullptr, &height);
    // Clamped, since the second measurement is of another text and need not agree with the
    // picture.
    return std::clamp(height - TTF_FontHeight(font), 0, taller);
}

/// Characters of one script, with those of any script among them, and all of them letters or all symbols.
class Stretch {
public:
    explicit Stretch(char32_t first) : script(scriptOf(first)), lettered(takesWeight(first)) {}

    bool takes(char32_t character) {
        const hb_script_t its = scriptOf(character);
        // Letters and symbols are kept apart because they are searched for in different weights.
        if (takesWeight(character) != lettered ||
            (its != HB_SCRIPT_COMMON && script != HB_SCRIPT_COMMON && its != script)) {
            return false;
        }
        // A stretch begun by a digit has no script yet: a Hebrew letter makes it Hebrew, and a
        // Greek one is refused from then on.
        if (script == HB_SCRIPT_COMMON) script = its;
        return true;
    }

private:
    /// Common for a character of any script.
    static hb_script_t scriptOf(char32_t character) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        return script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ? HB_SCRIPT_COMMON : script;
    }

    hb_script_t script;
    bool lettered;
};

}  // namespace

SdlFonts::SdlFonts() {
    // Must come before any font is opened, and so before the styles are filled.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + SDL_GetError());
    for (std::size_t index = 0; index < kFontCount; ++index) {
        const auto font = static_cast<Font>(index);
        styles[font] = {gameFile(kFontFiles[font].own), gameFile(kFontFiles[font].fallback),
                        kFontFiles[font].weight};
    }
}

const FontFile* SdlFonts::gameFile(const char* path) {
    // Styles may share a file, which is then listed once. Styles and cached faces hold the
    // addresses of these entries, so the container must not move them as it grows.
    const auto known = std::find_if(gameFiles.begin(), gameFiles.end(),
                                    [path](const FontFile& file) { return file.path == path; });
    if (known != gameFiles.end()) return &*known;
    gameFiles.push_back({path, 0, false, true});
    // Opened right away so that a missing font of the game throws during construction and not at
    // the first text.
    face(gameFiles.back(), kMeasuringSize);
    return &gameFiles.back();
}

SdlFonts::~SdlFonts() {
    // The faces have to be closed while SDL_ttf is still running; left to the members' own
    // destruction, they would be closed after TTF_Quit.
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
    // The result is in font sizes: runs of 300 and 100 pixels give 2, which is 40 pixels for a
    // text at size 20.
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
        Line piece{SurfacePtr(TTF_RenderUTF8_Blended(shaped, run.text.c_str(), ink)), 0};
        // A run without a picture is passed over; when that goes for all of them, the line comes
        // back empty.
        if (!piece.surface) continue;
        // Rows added above the ascent push the baseline down in the picture by as much.
        piece.baseline = TTF_FontAscent(shaped) + risen(shaped, run.text, *piece.surface);
        width += piece.surface->w;
        above = std::max(above, piece.baseline);
        below = std::max(below, piece.surface->h - piece.baseline);
        pieces.push_back(std::move(piece));
    }
    const int highest = static_cast<int>(std::ceil(pixelSize * kHighestRise));
    // One run of ordinary height is handed on as it is, without copying.
    if (pieces.size() == 1 && above <= highest) return std::move(pieces.front());
    if (pieces.empty()) return {};

    above = std::min(above, highest);
    // At size 20 a line rises 24 at most. Pieces with baselines at 20 and 26 are then placed at 4
    // and -2, so their baselines meet at 24 and the second loses its two top rows.
    Line line{
        SurfacePtr(made(SDL_CreateRGBSurfaceWithFormat(0, width, above + below, 32, SDL_PIXELFORMAT_ARGB8888),
                        "draw a text")),
        above};
    int x = 0;
    for (const Line& piece : pieces) {
        SDL_Rect place{x, above - piece.baseline, 0, 0};  // above the top, what rises highest is cut off
        // Copies colour and alpha unchanged; blending would work them into the empty pixels of the
        // line.
        SDL_SetSurfaceBlendMode(piece.surface.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(piece.surface.get(), nullptr, line.surface.get(), &place);
        x += piece.surface->w;
    }
    return line;
}

std::vector<SdlFonts::Run> SdlFonts::runsOf(const std::string& text, Font font, double pixelSize) {
    // Runs point into this cache, so it is emptied before any are made. For the same reason a list
    // of runs must not be used after the next call.
    if (faces.size() > kMostFaces) faces.clear();
    const std::u32string characters = decode(text);
    std::vector<const FontFile*> files;  // each file once, in the order of first use
    std::vector<int> fileOf;             // of each character, into files
    fileOf.reserve(characters.size());
    for (const FontFile* file : filesFor(characters, font)) {
        const auto known = std::find(files.begin(), files.end(), file);
        // For a new file this is the index it is about to get, as the list is extended just after.
        fileOf.push_back(static_cast<int>(known - files.begin()));
        if (known == files.end()) files.push_back(file);
    }

    std::vector<Run> runs;
    for (const TextRun& run : orderedRuns(characters, fileOf)) {
        const std::u32string_view part =
            std::u32string_view(characters).substr(run.begin, run.end - run.begin);
        // The marks of an isolate stand at the level outside it, in runs of their own: they have no picture,
        // and shaped alone in a hinted face they would still take a pixel.
        if (std::all_of(part.begin(), part.end(), isFormatting)) continue;
        Face* opened = face(*files[static_cast<std::size_t>(run.font)], pixelSize);
        // Starts afresh, as earlier runs may rest on the refused file as well. Each round has one
        // face fewer, and a font of the game throws instead of giving null, so this comes to an
        // end.
        if (opened == nullptr) return runsOf(text, font, pixelSize);  // with that face refused
        runs.push_back({opened, encode(part), run.rightToLeft, run.script});
    }
    return runs;
}

std::vector<const FontFile*> SdlFonts::filesFor(std::u32string_view characters, Font font) {
    const Style& style = styles[font];
    // Everything starts with the style's own font; only stretches that it cannot draw are changed
    // below.
    std::vector<const FontFile*> files(characters.size(), style.own);
    for (std::size_t begin = 0; begin < characters.size();) {
        std::size_t end = clusterEnd(characters, begin);
        if (provides(*style.own, characters.substr(begin, end - begin))) {
            begin = end;
            continue;
        }
        Stretch stretch(characters[begin]);
        while (end < characters.size()) {
            const std::size_t next = clusterEnd(characters, end);
            // Ends the stretch at the first cluster that the own font can draw, so foreign fonts
            // take no more of the line than they must.
            if (!stretch.takes(characters[end]) || provides(*style.own, characters.substr(end, next - end))) {
                break;
            }
            end = next;
        }
        cover(characters, begin, end, font, files);
        begin = end;
    }
    return files;
}

// Tries for one font over the whole stretch, then for one to each cluster, and at last goes
// character by character. Larger pieces come first because a run in one font shapes together. Each
// character in the range gets a file, even if none has it.
void SdlFonts::cover(std::u32string_view characters, std::size_t begin, std::size_t end, Font font,
                     std::vector<const FontFile*>& files) {
    const auto give = [&files](std::size_t from, std::size_t to, const FontFile* file) {
        std::fill(files.begin() + static_cast<std::ptrdiff_t>(from),
                  files.begin() + static_cast<std::ptrdiff_t>(to), file);
    };
    if (const FontFile* file = covering(characters.substr(begin, end - begin), font)) {
        give(begin, end, file);
        return;
    }
    for (std::size_t cluster = begin; cluster < end;) {
        const std::size_t next = clusterEnd(characters, cluster);
        if (const FontFile* file = covering(characters.substr(cluster, next - cluster), font)) {
            give(cluster, next, file);
        } else {
            // A mark that no font has takes the file of the character before it, so that it stays
            // in its letter's run; the first character of a cluster has none before it and takes
            // the style's fallback.
            for (std::size_t index = cluster; index < next; ++index) {
                const FontFile* file = covering(characters.substr(index, 1), font);
                files[index] = file != nullptr   ? file
                               : index > cluster ? files[index - 1]
                                                 : styles[font].fallback;
            }
        }
        cluster = next;
    }
}

const FontFile* SdlFonts::covering(std::u32string_view characters, Font font) {
    std::u32string needed(characters);
    // Invisible formatting characters neither rule a font out nor make separate entries in the
    // cache.
    std::erase_if(needed, isFormatting);
    if (needed.empty()) return nullptr;
    // Null is entered before the search, so characters that no font has are remembered too and not
    // searched for again.
    const auto [place, isNew] = chosen[font].try_emplace(needed, nullptr);
    if (!isNew) return place->second;
    const Style& style = styles[font];
    if (provides(*style.fallback, needed)) return place->second = style.fallback;
    // The first character speaks for all, since a stretch does not mix letters and symbols.
    const int weight = takesWeight(needed.front()) ? style.weight : FC_WEIGHT_REGULAR;
    const FontFile* found = fallbacks.find(needed, weight);
    // A face that fails to open is refused, which erases the choices that name it. This entry is
    // still null, so it survives and its place stays valid, and the next search passes the refused
    // face over.
    while (found != nullptr && face(*found, kMeasuringSize) == nullptr) {
        found = fallbacks.find(needed, weight);
    }
    return place->second = found;
}

bool SdlFonts::provides(const FontFile& file, std::u32string_view characters) {
    const Face* opened = face(file, kMeasuringSize);
    // A file that cannot be opened provides nothing, and formatting characters count as present,
    // as they are never drawn.
    return opened != nullptr &&
           std::all_of(characters.begin(), characters.end(), [opened](char32_t character) {
               return isFormatting(character) || TTF_GlyphIsProvided32(opened->font.get(), character) != 0;
           });
}

SdlFonts::Face* SdlFonts::face(const FontFile& file, double pixelSize) {
    const int points = std::max(1, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)));
    // The key is the address of the file's entry, not its path, with the size in whole points;
    // sizes that round to the same points share a face.
    const auto [place, isNew] = faces.try_emplace({&file, points});
    Face& opened = place->second;
    if (isNew) {
        opened.font.reset(
            TTF_OpenFontIndexDPI(file.path.c_str(), points, file.index, kDotsPerInch, kDotsPerInch));
        if (!opened.font) {
            // The entry was made before the opening was tried; left in place, it would pass for an
            // opened face next time.
            faces.erase(place);
            if (isGameFile(file))
                throw std::runtime_error("cannot open " + file.path + ": " + SDL_GetError());
            // Null tells the caller to choose again. For a font of the game there is no such
            // choice, hence the exception above.
            refuse(file);
            return nullptr;
        }
        // Hinting shifts outlines to suit one size, so it is off where widths are measured for all
        // sizes.
        const bool hinted = file.hinted && pixelSize != kMeasuringSize;
        TTF_SetFontHinting(opened.font.get(), hinted ? TTF_HINTING_LIGHT_SUBPIXEL : TTF_HINTING_NONE);
        if (file.embolden) TTF_SetFontStyle(opened.font.get(), TTF_STYLE_BOLD);
    }
    return &opened;
}

bool SdlFonts::isGameFile(const FontFile& file) const {
    // Compares addresses, so a system font found under the same path does not count as the game's.
    return std::any_of(gameFiles.begin(), gameFiles.end(),
                       [&file](const FontFile& own) { return &own == &file; });
}

void SdlFonts::refuse(const FontFile& file) {
    fallbacks.refuse(file);
    // Without this a cached choice would go on naming the refused face, and working the text out
    // again would not change it.
    for (auto& files : chosen) {
        std::erase_if(files, [&file](const auto& entry) { return entry.second == &file; });
    }
}

// Direction and script are settings of the face, which several runs may share, so this is needed
// right before each measuring or drawing. The last values are remembered, and SDL_ttf is called
// only for a change.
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
                // Unpacks the tag from its highest byte down: 0x41726162 gives A, r, a, b by
                // shifts of 24, 16, 8 and 0.
                name[index] = static_cast<char>(run.script >> (24 - 8 * index));
            }
        }
        TTF_SetFontScriptName(face.font.get(), name);
        face.script = run.script;
    }
    return face.font.get();
}

}  // namespace boots
