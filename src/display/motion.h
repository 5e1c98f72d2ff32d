#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Time on the stage is counted in ticks.
namespace boots {

inline constexpr int kTicksPerSecond = 30;

/// How far, 0 .. 1, a motion that begins at tick `start` and takes `length` ticks has come.
constexpr double progress(double tick, double start, double length) {
    return std::clamp((tick - start) / length, 0.0, 1.0);
}

constexpr double easeOut(double share) {
    const double left = 1 - share;
    return 1 - left * left * left;
}

/// Like easeOut, but swings a little past 1 before it settles.
constexpr double overshoot(double share) {
    const double left = share - 1;
    return 1 + left * left * (2.7 * left + 1.7);
}

constexpr double lerp(double from, double to, double share) {
    return from + (to - from) * share;
}

/// Swings between -1 and 1, once in every `period` ticks.
inline double wave(double tick, double period) {
    return std::sin(tick / period * 2 * std::numbers::pi);
}

/// A number that eases towards each new target, for bars that fill and money that counts.
class Tween {
public:
    explicit Tween(double start = 0, int ticks = 12) : from(start), to(start), ticks(ticks), elapsed(ticks) {}

    double value() const { return lerp(from, to, easeOut(progress(elapsed, 0, ticks))); }
    double target() const { return to; }

    void easeTo(double target) {
        if (target == to) return;
        from = value();
        to = target;
        elapsed = 0;
    }

    void jumpTo(double target) { from = to = target; }
    void tick() { elapsed = std::min(elapsed + 1, ticks); }

private:
    double from;
    double to;
    int ticks;
    int elapsed;
};

}  // namespace boots
