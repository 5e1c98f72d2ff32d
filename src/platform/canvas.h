#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/color.h"

namespace boots {

enum class Font {
    Impact,      ///< Bebas Neue Bold: headlines and numbers, in capitals
    Futura,      ///< League Spartan Medium
    FuturaBold,  ///< League Spartan Bold
    Scoreboard,  ///< DSEG7: the clock and the score
};
inline constexpr int kFontCount = 4;

/// Names an image that the canvas holds. No id is used twice.
using ImageId = std::int32_t;
inline constexpr ImageId kNoImage = 0;

struct Image {
    ImageId id = kNoImage;
    int width = 0;
    int height = 0;
    int baseline = 0;  ///< of a text, from the top
};

/// Device pixels, from the top left corner of the stage.
struct PixelRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;

    bool operator==(const PixelRect&) const = default;
};

/// One step of a picture. Sixteen 32-bit numbers, so that a host in another language can read it.
struct DrawCommand {
    ImageId image = kNoImage;  ///< none: fill the target with `rgb`
    PixelRect source;
    PixelRect target;
    PixelRect clip;
    std::uint32_t rgb = 0;
    std::int32_t alpha = 255;
    std::int32_t degrees = 0;  ///< clockwise about the target's centre; images only

    bool operator==(const DrawCommand&) const = default;
};

/// What a device must do to show the game. Layout, fitting and caching all happen above it.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Device pixels to a stage unit. It changes with the size of the window.
    virtual double pixelsPerUnit() const = 0;

    /// The width of one line of text at a font size of 1.
    virtual double textWidth(const std::string& text, Font font) = 0;

    /// One line, `squeeze` (at most 1) times its natural width.
    virtual Image rasteriseText(const std::string& text, Font font, double pixelSize, double squeeze,
                                std::uint32_t rgb) = 0;

    /// An SVG document whose own size is `width` x `height`.
    virtual Image rasteriseSvg(const std::string& svg, int width, int height) = 0;

    /// Draws into a new opaque image.
    virtual Image compose(std::span<const DrawCommand> commands, int width, int height) = 0;

    virtual void release(ImageId image) = 0;

    /// Draws a whole frame and shows it.
    virtual void present(std::span<const DrawCommand> commands) = 0;
};

}  // namespace boots
