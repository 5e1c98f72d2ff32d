#pragma once

#include <string>
#include <vector>

#include "matchday/ratings.h"

namespace boots {

inline constexpr int kStatRows = 14;  ///< eleven starters and three substitutes

/// One player's line in the statistics table.
struct StatRow {
    std::string name;
    int goals = 0;
    int assists = 0;
    double rating = 0;  ///< as shown
    std::string summary;
    bool isManOfTheMatch = false;
};

/// The side's players who have been on the pitch, in lineup order, with the ratings that they hold.
std::vector<StatRow> statRows(const Game& game, Side side, Interval interval);

struct Possession {
    PerSide<int> percent;
    Side leader;  ///< side B when both have passed as often
};

/// Each side's share of the passes.
Possession possession(const Game& game);

}  // namespace boots
