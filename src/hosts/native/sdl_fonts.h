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
        int baseline = 0;    ///< from the top, in pixels, wherever the letters above it rise to
    };

    /// Throws when a font is missing.
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    /// At a font size of 1.
    double width(const std::string& text, Font font);

    /// Marks stacked higher than the tallest letters of any script are cut off, so that the line keeps its
    /// baseline and its box.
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
    /// The file that draws each character. The style's own font keeps each letter that it has with its marks;
    /// for each stretch of one script that it lacks, one face draws all of it where one has it all, so that
    /// shaping sees whole words. Only where none has does each letter with its marks, and then each
    /// character, get a face of its own.
    std::vector<const FontFile*> filesFor(std::u32string_view characters, Font font);
    /// Gives the characters from `begin` to `end`, which the style's own font lacks, the faces that draw
    /// them.
    void cover(std::u32string_view characters, std::size_t begin, std::size_t end, Font font,
               std::vector<const FontFile*>& files);
    /// The fallback or else the face of the system that has all of the characters, formatting aside; none
    /// when no face has.
    const FontFile* covering(std::u32string_view characters, Font font);
    bool provides(const FontFile& file, std::u32string_view characters);
    /// Opened at a size once and kept; none for a face of the system that cannot be opened, which is then
    /// refused. Throws for a file of the game's.
    Face* face(const FontFile& file, double pixelSize);
    bool isGameFile(const FontFile& file) const;
    /// Forgets every choice of a face of the system that cannot be opened, and chooses it no more.
    void refuse(const FontFile& file);
    static TTF_Font* ready(const Run& run);

    std::deque<FontFile> gameFiles;  ///< each of the game's font files once, for the styles that share them
    EnumArray<Font, Style, kFontCount> styles;
    /// For each style, the file that draws each stretch of characters met that its own font lacks, or none.
    EnumArray<Font, std::unordered_map<std::u32string, const FontFile*>, kFontCount> chosen;
    FontFallbacks fallbacks;
    std::map<std::pair<const FontFile*, int>, Face> faces;
};

}  // namespace boots
