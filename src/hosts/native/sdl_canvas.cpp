/*
 * Draws lists of commands through an SDL renderer. Texts, SVG pictures and composed pictures all
 * end as textures in one map, and commands name them by the id handed out when they were kept. The
 * same drawing loop serves a frame, shifted to the middle of the output, and a composed picture,
 * which has a texture as its target. Textures stay until they are released or the canvas goes.
 */
#include "hosts/native/sdl_canvas.h"

#include <SDL_image.h>

#include <cmath>

namespace boots {
namespace {

constexpr Color kBars{0x0A1022};

SDL_Rect toSdl(const PixelRect& box) {
    return {box.x, box.y, box.w, box.h};
}

void setColor(SDL_Renderer* renderer, Color color, int alpha) {
    // A solid colour replaces what is beneath it, so blending is left out.
    SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.red(), color.green(), color.blue(), alpha);
}

SurfacePtr squeezed(SurfacePtr surface, double squeeze) {
    // Only the width shrinks: 100 pixels at 0.85 become 85, and a very narrow text keeps at least
    // one pixel.
    const int width = std::max(1, static_cast<int>(std::lround(surface->w * squeeze)));
    if (width == surface->w) return surface;
    // The stretch works on two surfaces of one 32-bit format, so the new surface takes the format
    // of the old.
    SurfacePtr narrow(made(SDL_CreateRGBSurfaceWithFormat(0, width, surface->h, 32, surface->format->format),
                           "squeeze a text"));
    SDL_SoftStretchLinear(surface.get(), nullptr, narrow.get(), nullptr);
    return narrow;
}

}  // namespace

SDL_Rect SdlCanvas::viewport() const {
    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const int width = static_cast<int>(std::lround(stage.w * pixelsPerUnit()));
    const int height = static_cast<int>(std::lround(stage.h * pixelsPerUnit()));
    // A stage of 1600 by 900 in an output of 1920 by 1200 is scaled by 1.2 to 1920 by 1080, with
    // 60 pixels of bar above and below.
    return {(output.x - width) / 2, (output.y - height) / 2, width, height};
}

double SdlCanvas::pixelsPerUnit() const {
    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    // The smaller ratio makes both sides fit; the floor keeps the scale above zero when the output
    // has no size.
    return std::max(0.1, std::min(output.x / stage.w, output.y / stage.h));
}

Image SdlCanvas::rasteriseText(const std::string& text, Font font, double pixelSize, double squeeze,
                               std::uint32_t rgb) {
    SdlFonts::Line line = fonts.render(text, font, pixelSize, rgb);
    if (!line.surface) return {};
    Image image = keep(squeezed(std::move(line.surface), squeeze).get());
    // Squeezing leaves the height alone, so the baseline needs no scaling.
    image.baseline = line.baseline;
    return image;
}

Image SdlCanvas::rasteriseSvg(const std::string& svg, int /*width*/, int /*height*/) {
    // Reads the caller's string in place, which must therefore outlive the loading; the loader
    // does not close the source, so it is closed here.
    const std::unique_ptr<SDL_RWops, FreedBy<SDL_RWclose>> source(
        made(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), "read a picture"));
    return keep(SurfacePtr(made(IMG_LoadSVG_RW(source.get()), "draw a picture")).get());
}

Image SdlCanvas::compose(std::span<const DrawCommand> commands, int width, int height) {
    // The format has no alpha, which is why the result can be kept as opaque and later copied
    // without blending.
    SDL_Texture* texture =
        made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height),
             "keep a picture");
    SDL_SetRenderTarget(renderer, texture);
    clear();
    draw(commands);
    // Back to the default target, or the next frame would be drawn into this picture.
    SDL_SetRenderTarget(renderer, nullptr);
    return keep(texture, width, height, true);
}

void SdlCanvas::present(std::span<const DrawCommand> commands) {
    SDL_RenderSetViewport(renderer, nullptr);
    clear();
    const SDL_Rect place = viewport();
    // From here on commands count from the stage's top left corner, and what reaches beyond the
    // stage is cut off.
    SDL_RenderSetViewport(renderer, &place);
    draw(commands);
    SDL_RenderPresent(renderer);
}

Image SdlCanvas::keep(SDL_Surface* surface) {
    // One pixel format for all, and the one that the software renderer blends fastest.
    const SurfacePtr converted(
        made(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0), "keep a picture"));
    // The texture has its own copy of the pixels, so both surfaces may be freed afterwards.
    return keep(made(SDL_CreateTextureFromSurface(renderer, converted.get()), "keep a picture"), surface->w,
                surface->h, false);
}

Image SdlCanvas::keep(SDL_Texture* texture, int width, int height, bool opaque) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Ids count up from the one after kNoImage and are not handed out again after a release, so a
    // stale id does not show another picture.
    Texture& kept = textures[++lastId];
    kept.pixels.reset(texture);
    kept.opaque = opaque;
    return {lastId, width, height};
}

void SdlCanvas::clear() {
    setColor(renderer, kBars, 255);
    SDL_RenderClear(renderer);
}

void SdlCanvas::draw(std::span<const DrawCommand> commands) {
    for (const DrawCommand& command : commands) {
        const SDL_Rect clip = toSdl(command.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        if (command.image != kNoImage) {
            drawImage(command);
        } else {
            const SDL_Rect target = toSdl(command.target);
            setColor(renderer, Color{command.rgb}, command.alpha);
            SDL_RenderFillRect(renderer, &target);
        }
    }
    // The clip is state of the renderer and would otherwise outlast this list.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlCanvas::drawImage(const DrawCommand& command) {
    // Throws for an id that was never kept or has been released.
    const Texture& texture = textures.at(command.image);
    const bool covers = texture.opaque && command.alpha == 255;
    // Blend mode and alpha stay with the texture from one draw to the next, so both are set each
    // time. An opaque picture that is fading, at alpha 128 say, still has to blend.
    SDL_SetTextureBlendMode(texture.pixels.get(), covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture.pixels.get(), command.alpha);

    const SDL_Rect source = toSdl(command.source);
    const SDL_Rect target = toSdl(command.target);
    // Without a centre given, the picture turns about the middle of its target.
    SDL_RenderCopyEx(renderer, texture.pixels.get(), &source, &target, command.degrees, nullptr,
                     SDL_FLIP_NONE);
}

}  // namespace boots
