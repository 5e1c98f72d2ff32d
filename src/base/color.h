/*
 * Holds a colour as one packed number with its opacity beside it, and derives faded and mixed
 * colours as new values.
 */
#pragma once

#include <cstdint>

namespace boots {

struct Color {
    std::uint32_t rgb = 0;  ///< 0xRRGGBB
    double alpha = 1;       ///< 0 clear .. 1 solid

    constexpr int red() const { return static_cast<int>(rgb >> 16 & 0xFF); }
    constexpr int green() const { return static_cast<int>(rgb >> 8 & 0xFF); }
    constexpr int blue() const { return static_cast<int>(rgb & 0xFF); }

    constexpr Color faded(double opacity) const { return {rgb, alpha * opacity}; }

    /// This colour with `share` (0 .. 1) of another stirred in.
    constexpr Color mixed(Color other, double share) const {
        // The channels come as signed ints because the difference may be negative: from 200 to 100
        // with a share of 0.25 gives 175. The cast drops any fraction.
        const auto blend = [share](int from, int to) {
            return static_cast<std::uint32_t>(from + (to - from) * share);
        };
        return {blend(red(), other.red()) << 16 | blend(green(), other.green()) << 8 |
                    blend(blue(), other.blue()),
                alpha + (other.alpha - alpha) * share};
    }

    bool operator==(const Color&) const = default;
};

}  // namespace boots
