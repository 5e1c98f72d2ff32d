#pragma once

#include <unordered_map>

#include "base/geometry.h"
#include "hosts/native/sdl_fonts.h"

namespace boots {

/// The canvas on an SDL renderer, which may be a window's or a plain surface's. The stage is as large as
/// fits the renderer's output, in the middle, with dark bars around it.
class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, const Rect& stage) : renderer(renderer), stage(stage) {}

    /// Where the stage lies in the renderer's output, in pixels.
    SDL_Rect viewport() const;

    double pixelsPerUnit() const override;
    double textWidth(const std::string& text, Font font) override { return fonts.width(text, font); }
    Image rasteriseText(const std::string& text, Font font, double pixelSize, double squeeze,
                        std::uint32_t rgb) override;
    Image rasteriseSvg(const std::string& svg, int width, int height) override;
    Image compose(std::span<const DrawCommand> commands, int width, int height) override;
    void release(ImageId image) override { textures.erase(image); }
    void present(std::span<const DrawCommand> commands) override;

private:
    struct Texture {
        std::unique_ptr<SDL_Texture, FreedBy<SDL_DestroyTexture>> pixels;
        bool opaque;
    };

    Image keep(SDL_Surface* surface);
    Image keep(SDL_Texture* texture, int width, int height, bool opaque);
    void clear();
    void draw(std::span<const DrawCommand> commands);
    void drawImage(const DrawCommand& command);

    SDL_Renderer* renderer;
    Rect stage;
    SdlFonts fonts;
    std::unordered_map<ImageId, Texture> textures;
    ImageId lastId = kNoImage;
};

}  // namespace boots
