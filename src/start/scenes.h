#pragma once

#include "widgets/pictures.h"

namespace boots {

inline constexpr int kPosterKit = 2;  ///< the colours of the crowd and the players before there is a club

/// The places in which a career begins. None depends on a choice, so the logo can get them all ready.
enum class StartScene {
    Title,  ///< the game's name over the ground, and two team-mates with room for the manager between them
    DressingRoom,
    PennantRope,  ///< the ground at night, with a rope across it
    PressWall,
};
inline constexpr int kStartSceneCount = 4;

/// Covers the stage.
void paintStartScene(const Painter& painter, StartScene scene);

/// Where the pennants' rope hangs at `x`.
double ropeHeight(double x);

/// The club's crest on every other tile of the press wall.
void paintWallCrests(const Painter& painter, int kit);

/// The table of the press conference, with (0, 0) at the left end of its top.
void paintPressTable(const Painter& painter, double width, int kit);

/// The new club's crest and name coming down like a stamp, `tick` ticks in. Covers the stage.
void paintFounding(const Painter& painter, const TeamInfo& club, int tick);

}  // namespace boots
