#pragma once

#include "widgets/pictures.h"

// The places in which a career begins. Each covers the stage.
namespace boots {

void paintDressingRoom(const Painter& painter, int kit);

/// The ground at night, with a rope of bunting to hang pennants from.
void paintPennantRope(const Painter& painter, int kit);

/// The height of that rope at `x`.
double ropeHeight(double x);

/// The wall of crests behind a press conference.
void paintPressWall(const Painter& painter, int kit);

/// The table in front of it, with (0, 0) at the left end of its top.
void paintPressTable(const Painter& painter, double width, int kit);

/// The new club's crest and name coming down like a stamp, `tick` ticks in.
void paintFounding(const Painter& painter, const TeamInfo& club, int tick);

}  // namespace boots
