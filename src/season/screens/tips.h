#pragma once

#include <array>
#include <string_view>

#include "base/geometry.h"

namespace boots {

/// Who or what moves in a tip's picture.
struct Actor {
    enum class Role {
        Nobody,
        Own,  ///< the user's own player, as in a match
        Mate,
        Rival,
        OwnBust,  ///< as on the line-up board
        MateBust,
        RivalBust,
        Ball,
        Tap,   ///< a finger that taps where it arrives, and so sets the others off
        Drag,  ///< a finger that moves with the others
    };

    Role role = Role::Nobody;
    Point from;  ///< a player's feet or waist, the ball's middle, a finger's tip
    Point by;    ///< how far it goes
    double size = 1;
};

inline constexpr Rect kTipPicture{0, 0, 440, 320};

struct Tip {
    std::string_view title;
    std::string_view text;      ///< to be read in five seconds
    std::string_view ground;    ///< assets/art/tips/ground-NAME
    std::string_view diagram;   ///< assets/art/tips/NAME, drawn over the ground
    std::array<Actor, 6> cast;  ///< back to front
};

inline constexpr int kTipCount = 26;

/// What a new player most needs to know comes first.
extern const std::array<Tip, kTipCount> kTips;

/// A glimpse of life at the club between two matches.
struct Chore {
    std::string_view keepsake;  ///< assets/art/keepsakes/NAME
    std::string_view text;
};

inline constexpr int kChoreCount = 30;

extern const std::array<Chore, kChoreCount> kChores;

}  // namespace boots
