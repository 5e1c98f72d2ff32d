#pragma once

#include <cstdint>
#include <random>

namespace boots {

/// A seeded source of chance that gives the same draws on every host. Never draw twice in one
/// expression or argument list: compilers differ on the order.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator(seed) {}

    /// Uniform in [0, 1).
    double fraction() { return static_cast<double>(generator() >> 11) * 0x1p-53; }

    /// A whole number from 0 up to, not including, `limit`, which may have a fraction.
    int below(double limit) { return static_cast<int>(fraction() * limit); }

    /// Uniform in [low, high).
    double between(double low, double high) { return low + fraction() * (high - low); }

private:
    std::mt19937_64 generator;
};

}  // namespace boots
