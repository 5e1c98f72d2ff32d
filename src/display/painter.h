#pragma once

#include <functional>
#include <vector>

#include "display/art.h"
#include "display/text_layout.h"

namespace boots {

/// Which corners of a rectangle are round, and how round.
struct Rounding {
    // A bare number is the usual case: all four corners.
    constexpr Rounding(double radius = 0) : radius(radius) {}

    static constexpr Rounding top(double radius) { return {radius, {true, true, false, false}}; }
    static constexpr Rounding bottom(double radius) { return {radius, {false, false, true, true}}; }
    static constexpr Rounding left(double radius) { return {radius, {true, false, true, false}}; }
    static constexpr Rounding right(double radius) { return {radius, {false, true, false, true}}; }

    double radius;
    std::array<bool, 4> corners{true, true, true, true};  ///< top left, top right, bottom left, bottom right

private:
    constexpr Rounding(double radius, std::array<bool, 4> corners) : radius(radius), corners(corners) {}
};

enum class Axis { Down, Across };

struct Pose {
    bool mirrored = false;
    double degrees = 0;      ///< clockwise
    double widthFactor = 1;  ///< drawn this much wider than it is
};

/// Turns shapes, pictures and texts into a canvas's commands, sharp at the device's density. A painter
/// is a small value: `painter.faded(0.5).fill(...)` paints through a changed copy.
class Painter {
public:
    using Painting = std::function<void(const Painter&)>;

    /// Paints `area`, in units, into `commands`, or nowhere when there are none.
    Painter(ImageCache& cache, ArtLibrary& library, std::vector<DrawCommand>* commands, const Rect& area,
            double pixelsPerUnit);

    void fill(const Rect& box, Color color, Rounding rounding = {}) const;
    void gradient(const Rect& box, Color from, Color to, Rounding rounding = {},
                  Axis axis = Axis::Down) const;

    /// A border just inside the box.
    void outline(const Rect& box, Color color, double width, double radius = 0) const;

    void disc(Point centre, double radius, Color color) const;
    void ring(Point centre, double radius, Color color, double width) const;

    /// With round ends.
    void line(Point from, Point to, Color color, double width) const;

    /// As large as fits the box, in its middle.
    void picture(const Art& art, const Rect& box, const Pose& pose = {}) const;

    /// With the picture's own (0, 0) at `origin`, which it also mirrors and turns about.
    void picture(const Art& art, Point origin, double size = 1, const Pose& pose = {}) const;

    /// Fitted into the box. Gives the place that its last line took.
    Rect text(std::string_view text, const Rect& box, const TextStyle& style) const;

    /// At its natural width, its capitals centred on the anchor's y and aligned on its x.
    Rect text(std::string_view text, Point anchor, const TextStyle& style) const;

    double textWidth(std::string_view text, const TextStyle& style) const;

    /// Runs `painting` once and keeps the result as one opaque picture of `area`, for as long as it is
    /// asked for under the same key.
    void cached(std::string_view key, const Rect& area, const Painting& painting) const;

    Painter translated(Point by) const;
    Painter faded(double by) const;
    Painter clipped(const Rect& box) const;

    /// With (0, 0) on a whole pixel, so that the parts of something that glides do not shift about.
    Painter snapped() const;

    /// Larger about (0, 0), with every picture made afresh at that size. For sizes that last.
    Painter zoomed(double factor) const;

    /// Larger about a point, by stretching the pictures that there are. For sizes that move.
    Painter stretched(Point about, double factor) const;

    /// Shows nothing, but gets the pictures ready: a loading screen's way to spare a later screen the wait.
    Painter offstage() const;

private:
    PixelRect toPixels(const Rect& box) const;
    int pixelsOf(double length) const;
    Image shapeImage(const std::string& shapes, int width, int height) const;
    void place(const Image& image, Point topLeft, double alpha = 1, double degrees = 0) const;
    void fillPixels(const PixelRect& target, Color color) const;
    void drawCorners(const Image& circle, const PixelRect& box, Color color, Rounding rounding) const;
    void emit(DrawCommand command, double alpha) const;

    ImageCache* cache;
    ArtLibrary* library;
    std::vector<DrawCommand>* commands;
    Point offset;   ///< where (0, 0) lands, in pixels
    double scale;   ///< pixels to a unit
    double detail;  ///< pixels to a unit that pictures are rasterised at
    double opacity = 1;
    PixelRect clip;
};

}  // namespace boots
