#pragma once

#include <array>
#include <cmath>

#include "base/geometry.h"
#include "data/side.h"
#include "data/team.h"

// The pitch is measured from the centre spot: x grows towards side B's goal and y grows downwards.
namespace boots {

inline constexpr double kGoalLine = 450;
inline constexpr double kTouchline = 300;

/// The way along x in which a side attacks. Multiplying by it turns a point of the pitch into the side's
/// own frame, in which it attacks towards +x, and back again.
constexpr int direction(Side side) {
    return side == Side::A ? 1 : -1;
}

constexpr int signIf(bool positive) {
    return positive ? 1 : -1;
}

/// A player on the pitch goes by his engine number, which is his lineup slot + 1.
inline constexpr int kKeeper = 1;
inline constexpr int kFirstOutfielder = 2;

/// One value for each engine number, 1 .. 11.
template <class T>
struct Eleven {
    std::array<T, kStarters> values{};

    constexpr T& operator[](int number) { return values[number - 1]; }
    constexpr const T& operator[](int number) const { return values[number - 1]; }

    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
};

/// Every contact, arrival and zone test is an overlap of two of these, so their sizes set the balance
/// of the game. Each is given about its anchor, with x in the attacking direction.
namespace box {
inline constexpr Rect figure{-6, -13, 12, 26};
inline constexpr Rect ball{-4, -4, 8, 8};
inline constexpr Rect target{-13, -13, 26, 26};
inline constexpr Rect tapMarker{-5, -5, 10, 10};
inline constexpr Rect ballPicture{-5, -5, 10, 10};   ///< scaled by the ball's height
inline constexpr Rect goalFrame{0, -50, 50, 100};    ///< about the middle of the goal line
inline constexpr Rect front{15, -80, 60, 160};       ///< `closarea`, about the acting player
inline constexpr Rect back{-45, -40, 45, 80};        ///< `backarea`, likewise
inline constexpr Rect pass{-140, -140, 280, 280};    ///< `pasarea`
inline constexpr Rect crossGrid{10, -30, 30, 90};    ///< `hitCrossGrid`, mirrored into each corner
inline constexpr Rect aimZone{-50, -100, 200, 200};  ///< `userarea`
}  // namespace box

/// A box scaled about its anchor and put on the pitch. A negative scale mirrors it.
inline Rect placed(const Rect& box, Point anchor, double scaleX, double scaleY = 1) {
    return {anchor.x + std::min(box.x * scaleX, box.right() * scaleX),
            anchor.y + std::min(box.y * scaleY, box.bottom() * scaleY), box.w * std::abs(scaleX),
            box.h * std::abs(scaleY)};
}

constexpr Rect figureAt(Point place) {
    return box::figure.moved(place);
}

/// The goal that a side attacks.
inline Rect goalFrameFor(Side attackers) {
    return placed(box::goalFrame, {direction(attackers) * kGoalLine, 0}, direction(attackers));
}

/// Strictly nearer than `reach` on both axes.
inline bool isWithin(Point a, Point b, double reach) {
    return std::abs(a.x - b.x) < reach && std::abs(a.y - b.y) < reach;
}

constexpr bool isBetween(double value, double low, double high) {
    return value > low && value < high;
}

}  // namespace boots
