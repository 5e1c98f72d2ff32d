#pragma once

#include "widgets/pictures.h"

// The big pictures of the news screen. They are slow to make, so the loading screen gets them ready.
namespace boots {

inline constexpr int kClubRoomCount = 3;

/// The room in which a week's news is told: press room, dressing room, and in a cup week the trophy room.
constexpr int clubRoomOf(int week) {
    return week % kClubRoomCount;
}

/// Covers the stage. The floor begins at y 420.
void paintClubRoom(const Painter& painter, int room, int kit);

inline constexpr double kShineRadius = 300;

/// Rays of light, (0, 0) in the middle.
Art shineArt();

}  // namespace boots
