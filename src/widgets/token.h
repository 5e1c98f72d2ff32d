#pragma once

#include "data/side.h"
#include "widgets/figures.h"

namespace boots {

enum class TokenPose { Stand, LeftStride, RightStride, Cheer };

/// A player as he is seen on the pitch. Side A has white shorts and a white ring and looks right; side B
/// has dark ones and looks left.
struct Token {
    Side side;
    int kit;
    PlayerCode code;
    bool isKeeper = false;
    TokenPose pose = TokenPose::Stand;
    double lift = 0;  ///< how far he is off the ground
    double lean = 0;  ///< degrees clockwise
};

/// 25 units across and 37 tall at size 1.
void paintToken(const Painter& painter, Point feet, const Token& token, double size);

/// The solid dark patch under a player or the ball, 26 units across.
Art shadowArt();

}  // namespace boots
