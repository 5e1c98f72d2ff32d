#pragma once

#include "base/enum_array.h"

namespace boots {

/// The two sides of a match. A is always the user's club and attacks towards +x.
enum class Side { A, B };

inline constexpr std::array<Side, 2> kSides{Side::A, Side::B};

template <class T>
using PerSide = EnumArray<Side, T, 2>;

constexpr Side other(Side side) {
    return side == Side::A ? Side::B : Side::A;
}

}  // namespace boots
