/*
 * Provides the value types for positions and boxes, whose operations return new values and leave
 * the old ones as they were. A box is held as its top left corner and its size, and its other
 * edges are worked out from these when asked for.
 */
#pragma once

#include <algorithm>

namespace boots {

/// A point or an offset. y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect around(Point centre, double w, double h) {
        return {centre.x - w / 2, centre.y - h / 2, w, h};
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    // Negative sizes count as empty too, since inset() can yield them: a box 10 wide, inset by 6,
    // has a width of -2.
    constexpr bool empty() const { return w <= 0 || h <= 0; }

    // The right and bottom edges lie outside, so where one box ends at x = 10 and the next begins
    // there, a point at 10 is in the second alone.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// Edges that only meet do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Rect inset(double by) const { return inset(by, by); }

    /// Its image in a mirror that stands upright at x = `axis`.
    constexpr Rect mirrored(double axis) const { return {2 * axis - right(), y, w, h}; }

    constexpr Rect clippedTo(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        // Boxes that lie apart would give a negative size, which is held at 0: spans 0 to 10 and
        // 15 to 20 give a left of 15 and a width of 0, not -5.
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace boots
