#pragma once

#include <array>
#include <cstddef>

namespace boots {

/// An array with one element for each value of an enum, which is its only kind of index.
template <class Enum, class T, std::size_t Count>
struct EnumArray {
    std::array<T, Count> values{};

    constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }

    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    bool operator==(const EnumArray&) const = default;
};

/// Steps through 0 .. count - 1 and wraps at both ends. Serves numbers and enums alike.
template <class T>
constexpr T cycled(T value, int step, int count) {
    return static_cast<T>(((static_cast<int>(value) + step) % count + count) % count);
}

}  // namespace boots
