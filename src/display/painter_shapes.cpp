// The painter's plain shapes. A rounded rectangle is four quarters of one small circle and a few fills,
// so that it costs no more memory at any size, and can change size from one frame to the next.

#include <fmt/core.h>

#include <cmath>

#include "display/painter.h"

namespace boots {
namespace {

// Bounds the number of fills that a square-cornered gradient may cost.
constexpr int kMostBands = 96;

// Cut to half the shorter side, so that the strips between the corners never get a negative size:
// radius 16 on a 30 x 20 box becomes 10.
int cornerRadius(const PixelRect& box, double radius) {
    return std::min({static_cast<int>(std::lround(radius)), box.w / 2, box.h / 2});
}

// Runs clockwise from the end of the top left curve, which is why corner 3, bottom right, comes
// before corner 2. A square corner gets an arc of radius 0 and so adds nothing.
std::string roundedPath(int width, int height, double radius, const Rounding& rounding) {
    const auto r = [&](int corner) { return rounding.corners[corner] ? radius : 0; };
    return fmt::format(
        "M{0},0H{1}a{2},{2} 0 0 1 {2},{2}V{3}a{4},{4} 0 0 1 -{4},{4}H{5}a{5},{5} 0 0 1 -{5},-{5}"
        "V{0}a{0},{0} 0 0 1 {0},-{0}Z",
        r(0), width - r(1), r(1), height - r(3), r(3), r(2));
}

}  // namespace

// The pieces must not overlap, or a translucent colour would show twice there. A 100 x 40 pixel
// box with radius 10 takes four 10 x 10 corners, strips of 80 x 10 above and below, and 100 x 20
// between them. The circle is drawn opaque, with alpha added on emitting, so fades reuse it.
void Painter::fill(const Rect& box, Color color, Rounding rounding) const {
    const PixelRect area = toPixels(box);
    const int r = cornerRadius(area, rounding.radius * scale);
    if (r <= 0) return fillPixels(area, color);

    const std::string circle =
        fmt::format(R"(<circle cx="{0}" cy="{0}" r="{0}" fill="#{1:06X}"/>)", r, color.rgb);
    drawCorners(shapeImage(circle, 2 * r, 2 * r), area, color, rounding);
    fillPixels({area.x + r, area.y, area.w - 2 * r, r}, color);
    fillPixels({area.x, area.y + r, area.w, area.h - 2 * r}, color);
    fillPixels({area.x + r, area.y + area.h - r, area.w - 2 * r, r}, color);
}

void Painter::gradient(const Rect& box, Color from, Color to, Rounding rounding, Axis axis) const {
    const bool down = axis == Axis::Down;
    // Round corners need one picture of the whole box, made anew for each size. Both alphas are
    // already in its stops, so it is placed at full alpha.
    if (rounding.radius > 0) {
        const int width = pixelsOf(box.w);
        const int height = pixelsOf(box.h);
        const double radius = cornerRadius({0, 0, width, height}, rounding.radius * detail);
        const std::string shapes =
            fmt::format(R"(<defs><linearGradient id="g" x1="0%" y1="0%" x2="{}%" y2="{}%">)"
                        R"(<stop offset="0" stop-color="#{:06X}" stop-opacity="{}"/>)"
                        R"(<stop offset="1" stop-color="#{:06X}" stop-opacity="{}"/>)"
                        R"svg(</linearGradient></defs><path d="{}" fill="url(#g)"/>)svg",
                        down ? 0 : 100, down ? 100 : 0, from.rgb, from.alpha, to.rgb, to.alpha,
                        roundedPath(width, height, radius, rounding));
        return place(shapeImage(shapes, width, height), box.origin());
    }

    const PixelRect area = toPixels(box);
    const int length = down ? area.h : area.w;
    const int bands = std::min(length, kMostBands);
    for (int band = 0; band < bands; ++band) {
        // Taking both ends from the same division makes the bands tile the length exactly. With
        // 100 pixels in 96 bands, band 23 runs from 23 to 25 and most others are one pixel.
        const int start = length * band / bands;
        const int size = length * (band + 1) / bands - start;
        fillPixels(down ? PixelRect{area.x, area.y + start, area.w, size}
                        : PixelRect{area.x + start, area.y, size, area.h},
                   from.mixed(to, (band + 0.5) / bands));
    }
}

void Painter::outline(const Rect& box, Color color, double width, double radius) const {
    const PixelRect area = toPixels(box);
    const int edge = std::max(1, static_cast<int>(std::lround(width * scale)));
    // At least one edge wide, so the circle's picture can hold the whole stroke. With radius 0 the
    // corners become plain squares of the edge's size.
    const int r = std::max(edge, cornerRadius(area, radius * scale));
    const std::string circle =
        fmt::format(R"(<circle cx="{0}" cy="{0}" r="{1}" fill="none" stroke="#{2:06X}" stroke-width="{3}"/>)",
                    r, r - edge / 2.0, color.rgb, edge);
    Rounding rounding(radius);
    rounding.corners.fill(radius > 0);
    drawCorners(shapeImage(circle, 2 * r, 2 * r), area, color, rounding);
    for (const int y : {area.y, area.y + area.h - edge})
        fillPixels({area.x + r, y, area.w - 2 * r, edge}, color);
    for (const int x : {area.x, area.x + area.w - edge})
        fillPixels({x, area.y + r, edge, area.h - 2 * r}, color);
}

void Painter::disc(Point centre, double radius, Color color) const {
    const int size = pixelsOf(2 * radius);
    const std::string circle =
        fmt::format(R"(<circle cx="{0}" cy="{0}" r="{0}" fill="#{1:06X}"/>)", size / 2.0, color.rgb);
    place(shapeImage(circle, size, size), centre - Point{radius, radius}, color.alpha);
}

void Painter::ring(Point centre, double radius, Color color, double width) const {
    // The radius passed is deliberately ample, as outline() cuts it to half the box. At one pixel
    // a unit, radius 20 and width 4 give a 44 wide box, cut to 22, and a stroke from 18 to 22,
    // centred on 20.
    outline(Rect::around(centre, 2 * radius + width, 2 * radius + width), color, width, radius + width);
}

void Painter::line(Point from, Point to, Color color, double width) const {
    const Point run = to - from;
    // Leaves room for the round ends, half a width each, and one unit around them. From (0, 0) to
    // (10, 0) at width 4 the bounds are 16 x 6 from (-3, -3).
    const Rect bounds =
        Rect::around((from + to) / 2, std::abs(run.x) + width + 2, std::abs(run.y) + width + 2);
    // Counted from the bounds' corner, so the same line elsewhere on the stage finds the same
    // picture.
    const Point start = (from - bounds.origin()) * detail;
    const std::string path = fmt::format(
        R"(<path d="M{:.1f},{:.1f}l{:.1f},{:.1f}" fill="none" stroke="#{:06X}" stroke-width="{:.1f}" stroke-linecap="round"/>)",
        start.x, start.y, run.x * detail, run.y * detail, color.rgb, width * detail);
    place(shapeImage(path, pixelsOf(bounds.w), pixelsOf(bounds.h)), bounds.origin(), color.alpha);
}

// The markup alone is the cache key, so shapes that need pictures of different sizes must differ
// in their markup.
Image Painter::shapeImage(const std::string& shapes, int width, int height) const {
    return cache->image(shapes, [&](Canvas& canvas) {
        return canvas.rasteriseSvg(svgDocument(shapes, width, height), width, height);
    });
}

void Painter::fillPixels(const PixelRect& target, Color color) const {
    emit({.target = target, .rgb = color.rgb}, color.alpha);
}

// The circle's picture must be 2r pixels square. Corner 1 is right 1, low 0: it copies the quarter
// at (r, 0) to the box's top right. A corner that is not round is filled as a square, so callers
// need not cover it.
void Painter::drawCorners(const Image& circle, const PixelRect& box, Color color, Rounding rounding) const {
    const int r = circle.width / 2;
    for (int corner = 0; corner < 4; ++corner) {
        const int right = corner % 2;
        const int low = corner / 2;
        const PixelRect target{box.x + right * (box.w - r), box.y + low * (box.h - r), r, r};
        if (rounding.corners[corner]) {
            emit({.image = circle.id, .source = {right * r, low * r, r, r}, .target = target}, color.alpha);
        } else {
            fillPixels(target, color);
        }
    }
}

}  // namespace boots
