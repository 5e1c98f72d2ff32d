#pragma once

#include "data/team.h"
#include "platform/assets.h"

namespace boots {

/// The world as every career finds it. Read once at launch; the game only ever changes copies.
struct Database {
    ClubTable builtInClubRows;
    PlayerTable builtInPlayerRows = PlayerTable(kPlayerRows);
};

/// Reads data/clubs.json and data/players.json. Throws AssetError.
Database loadDatabase(const Assets& assets);

}  // namespace boots
