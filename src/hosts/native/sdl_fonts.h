#pragma once

#include <SDL_ttf.h>

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/enum_array.h"
#include "hosts/native/font_fallbacks.h"
#include "hosts/native/sdl_support.h"
#include "platform/canvas.h"

namespace boots {

/// The game's fonts as the system has them, with Inter standing in for the characters that they lack and,
/// for those that Inter lacks too, whatever font of the system has them. Lines are shaped and put in reading
/// order; what is measured is what is drawn.
class SdlFonts {
public:
    struct Line {
        SurfacePtr surface;  ///< none when there is nothing to see
        int baseline = 0;
    };

    /// Throws when a font is missing.
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    /// At a font size of 1.
    double width(const std::string& text, Font font);

    Line render(const std::string& text, Font font, double pixelSize, std::uint32_t rgb);

private:
    struct Face {
        std::unique_ptr<TTF_Font, FreedBy<TTF_CloseFont>> font;
        bool rightToLeft = false;  ///< as last set on the font
        std::uint32_t script = 0;
    };

    /// Characters of a line that one face draws in one direction and script, as HarfBuzz shapes them.
    struct Run {
        Face* face;
        std::string text;  ///< in reading order
        bool rightToLeft;
        std::uint32_t script;  ///< ISO 15924, or 0 to leave it unset
    };

    struct Style {
        const FontFile* own;
        const FontFile* fallback;  ///< for what the game's font lacks, and the last resort
        int weight;                ///< fontconfig's, for the other fonts of the system
    };

    /// The runs of a line in the order in which they are drawn, from the left, valid until the next call.
    std::vector<Run> runsOf(const std::string& text, Font font, double pixelSize);
    /// Opens a file of the game's at first use, so that a missing one is found at once.
    const FontFile* gameFile(const char* path);
    const FontFile* fileFor(char32_t character, Font font, const FontFile* previous);
    bool provides(const FontFile& file, char32_t character);
    /// Opened at a size once and kept; none for a face of the system that cannot be opened, which is then
    /// refused. Throws for a file of the game's.
    Face* face(const FontFile& file, double pixelSize);
    bool isGameFile(const FontFile& file) const;
    /// Forgets every choice of a face of the system that cannot be opened, and chooses it no more.
    void refuse(const FontFile& file);
    static TTF_Font* ready(const Run& run);

    std::deque<FontFile> gameFiles;  ///< each of the game's font files once, for the styles that share them
    EnumArray<Font, Style, kFontCount> styles;
    /// For each style, the file that draws each character met that its own font lacks.
    EnumArray<Font, std::unordered_map<char32_t, const FontFile*>, kFontCount> chosen;
    FontFallbacks fallbacks;
    std::map<std::pair<const FontFile*, int>, Face> faces;
};

}  // namespace boots
