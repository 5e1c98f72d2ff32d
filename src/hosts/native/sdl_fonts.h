#pragma once

#include <SDL_ttf.h>

#include <map>
#include <vector>

#include "hosts/native/sdl_support.h"
#include "platform/canvas.h"

namespace boots {

/// The game's fonts as the system has them, with Inter standing in for the characters that they lack.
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
    /// Characters that one font file can show.
    struct Run {
        TTF_Font* face;
        std::string text;
    };

    std::vector<Run> runsOf(const std::string& text, Font font, double pixelSize);
    TTF_Font* face(const char* file, double pixelSize);

    std::map<std::pair<const char*, int>, std::unique_ptr<TTF_Font, FreedBy<TTF_CloseFont>>> faces;
};

}  // namespace boots
