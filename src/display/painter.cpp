/*
 * Turns pictures, texts and cached compositions into draw commands. A request is first measured in
 * whole pixels at `detail`, looked up or rasterised through the image cache, then placed by
 * `offset` and `scale` and handed to emit(), which adds opacity and clip and drops what can't be
 * seen. The modifiers return changed copies that share the cache, the library and the command
 * list. `scale` and `detail` differ only after stretched(), and place() makes up for the
 * difference.
 */
#include "display/painter.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace boots {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Halves go up on both sides of zero: -2.5 gives -2, where std::round gives -3. Something that
// glides across zero thus keeps its steps even.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// Boxes that do not meet give a width or height of zero or less, which isEmpty() counts as empty.
PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
}

bool isEmpty(const PixelRect& box) {
    return box.w <= 0 || box.h <= 0;
}

Point turned(Point point, double degrees) {
    if (degrees == 0) return point;
    const double sine = std::sin(degrees * kRadiansPerDegree);
    const double cosine = std::cos(degrees * kRadiansPerDegree);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace

Painter::Painter(ImageCache& cache, ArtLibrary& library, std::vector<DrawCommand>* commands, const Rect& area,
                 double pixelsPerUnit)
    : cache(&cache),
      library(&library),
      commands(commands),
      offset(-area.origin() * pixelsPerUnit),
      scale(pixelsPerUnit),
      detail(pixelsPerUnit),
      clip{0, 0, pixelsOf(area.w), pixelsOf(area.h)} {}

// Finds where the art's own (0, 0) must lie for its middle to fall on the box's. A 100 x 50 view
// from (0, 0) in a 200 x 200 box at (0, 0) gets size 2 and origin (0, 50). The fit ignores
// widthFactor, so a factor above 1 can reach past the box.
void Painter::picture(const Art& art, const Rect& box, const Pose& pose) const {
    const Rect view = library->viewBox(art);
    const double size = std::min(box.w / view.w, box.h / view.h);
    const Point middle{view.centre().x * (pose.mirrored ? -1 : 1) * pose.widthFactor, view.centre().y};
    picture(art, box.centre() - turned(middle * size, pose.degrees), size, pose);
}

void Painter::picture(const Art& art, Point origin, double size, const Pose& pose) const {
    const Rect view = library->viewBox(art);
    const Point extent{view.w * size * pose.widthFactor, view.h * size};
    if (extent.x <= 0 || extent.y <= 0) return;

    const int width = pixelsOf(extent.x);
    const int height = pixelsOf(extent.y);
    // Mirroring and pixel size are part of the picture; the angle is not, as the command carries
    // it, so a turning picture is rasterised once.
    const std::string key = fmt::format("{} {}x{}{}", art.key(), width, height, pose.mirrored ? "m" : "");
    const Image image = cache->image(key, [&](Canvas& canvas) {
        return canvas.rasteriseSvg(library->document(art, width, height, pose.mirrored), width, height);
    });
    const Point middle{view.centre().x * (pose.mirrored ? -1 : 1) * pose.widthFactor, view.centre().y};
    // The target is the upright box, set so that its middle lies where the turned middle belongs.
    place(image, origin + turned(middle * size, pose.degrees) - extent / 2, 1, pose.degrees);
}

Rect Painter::text(std::string_view text, const Rect& box, const TextStyle& style) const {
    const TextLayout layout = layOutText(*cache, text, box, style);
    const double pixelSize = layout.size * detail;
    for (const TextLine& line : layout.lines) {
        if (line.text.empty()) continue;
        // Sizes are told apart by quarter pixels and squeeze by 1/200, so nearly equal texts share
        // a picture: 24.05 and 24.1 pixels both give 96. Alpha is left out because it is applied
        // when the picture is placed.
        const std::string key =
            fmt::format("{} {} {} {:x} {}", static_cast<int>(style.font), nearest(pixelSize * 4),
                        nearest(layout.squeeze * 200), style.color.rgb, line.text);
        const Image image = cache->image(key, [&](Canvas& canvas) {
            return canvas.rasteriseText(line.text, style.font, pixelSize, layout.squeeze, style.color.rgb);
        });
        place(image, line.start - Point{0, image.baseline / detail}, style.color.alpha);
    }
    const TextLine& last = layout.lines.back();
    return {last.start.x, last.start.y - layout.size * 0.85, last.width, layout.size};
}

Rect Painter::text(std::string_view text, Point anchor, const TextStyle& style) const {
    constexpr double kRoom = 4000;
    // An align value of 0 starts the wide box at the anchor, 1 centres it there and 2 ends it
    // there.
    const double left = anchor.x - kRoom * static_cast<int>(style.align) / 2;
    return this->text(text, Rect{left, anchor.y - kRoom / 2, kRoom, kRoom}, style);
}

double Painter::textWidth(std::string_view text, const TextStyle& style) const {
    double width = 0;
    for (const TextLine& line : layOutText(*cache, text, {0, 0, 1e6, 1e6}, style).lines) {
        width = std::max(width, line.width);
    }
    return width;
}

void Painter::cached(std::string_view key, const Rect& area, const Painting& painting) const {
    const int width = pixelsOf(area.w);
    const int height = pixelsOf(area.h);
    const Image image = cache->composition(fmt::format("={} {}x{}", key, width, height), [&](Canvas& canvas) {
        std::vector<DrawCommand> steps;
        // A fresh painter with full opacity and its own clip, so this painter's fade and stretch
        // act on the finished picture and are not baked into it. What `painting` draws must depend
        // on nothing that the key leaves out.
        painting(Painter(*cache, *library, &steps, area, detail));
        return canvas.compose(steps, width, height);
    });
    place(image, area.origin());
}

Painter Painter::translated(Point by) const {
    Painter changed = *this;
    changed.offset = offset + by * scale;
    return changed;
}

Painter Painter::faded(double by) const {
    Painter changed = *this;
    changed.opacity *= std::clamp(by, 0.0, 1.0);
    return changed;
}

Painter Painter::clipped(const Rect& box) const {
    Painter changed = *this;
    // Held in pixels, so later moves or stretches of the copy leave it where it is. Nested clips
    // can only shrink.
    changed.clip = intersection(clip, toPixels(box));
    return changed;
}

Painter Painter::snapped() const {
    Painter changed = *this;
    changed.offset = {std::round(offset.x), std::round(offset.y)};
    return changed;
}

Painter Painter::zoomed(double factor) const {
    Painter changed = *this;
    changed.scale *= factor;
    changed.detail *= factor;
    return changed;
}

Painter Painter::stretched(Point about, double factor) const {
    // Must come before the change of scale, as translated() counts in the old one. With factor 2
    // about x = 50, (0, 0) moves back by 50 old units and the point stays put.
    Painter changed = translated(about * (1 - factor));
    changed.scale *= factor;
    return changed;
}

Painter Painter::offstage() const {
    Painter changed = *this;
    changed.commands = nullptr;
    return changed;
}

// Rounds the edges, not the size, so neighbours meet without gap or overlap. At 1.5 pixels a unit,
// 0 to 5 and 5 to 10 become 8 and 7 pixels wide, 15 together.
PixelRect Painter::toPixels(const Rect& box) const {
    const int left = nearest(offset.x + box.x * scale);
    const int top = nearest(offset.y + box.y * scale);
    return {left, top, nearest(offset.x + box.right() * scale) - left,
            nearest(offset.y + box.bottom() * scale) - top};
}

int Painter::pixelsOf(double length) const {
    return std::max(1, nearest(length * detail));
}

void Painter::place(const Image& image, Point topLeft, double alpha, double degrees) const {
    if (image.id == kNoImage) return;
    const double stretch = scale / detail;
    emit({.image = image.id,
          .source = {0, 0, image.width, image.height},
          .target = {nearest(offset.x + topLeft.x * scale), nearest(offset.y + topLeft.y * scale),
                     nearest(image.width * stretch), nearest(image.height * stretch)},
          .degrees = nearest(degrees) % 360},
         alpha);
}

void Painter::emit(DrawCommand command, double alpha) const {
    command.alpha = nearest(std::clamp(alpha * opacity, 0.0, 1.0) * 255);
    command.clip = clip;
    if (commands == nullptr || command.alpha == 0 || isEmpty(command.target) || isEmpty(clip)) return;
    // A turned target may reach into the clip though its upright box does not, so only unturned
    // ones are dropped here.
    if (command.degrees == 0 && isEmpty(intersection(command.target, clip))) return;
    commands->push_back(command);
}

}  // namespace boots
