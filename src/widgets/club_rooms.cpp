/*
 * Paints the news screen's rooms in a kit's colours through the painter's cache, and names the
 * shine picture.
 */
#include "widgets/club_rooms.h"

namespace boots {

// `room` indexes the array unchecked, so it must be 0 to 2.
void paintClubRoom(const Painter& painter, int room, int kit) {
    constexpr std::array<const char*, kClubRoomCount> kRooms{"news/press-room", "news/dressing-room",
                                                             "news/trophy-room"};
    const Art art = inKit(Art(kRooms[room]), kit);
    painter.cached(art.key(), kStage, [&art](const Painter& still) { still.picture(art, kStage); });
}

Art shineArt() {
    return Art("news/shine");
}

}  // namespace boots
