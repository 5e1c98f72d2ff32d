#pragma once

#include "playthrough/playthrough.h"

// Whole careers by taps, with transfers, training and restarts between the matches. Every visit to the hub is
// audited, and anything amiss throws DriverError.
namespace boots {

struct CareerSummary {
    int matches = 0;
    int purchases = 0;
    int departures = 0;  ///< sales and releases
    int upgrades = 0;
    int restarts = 0;
    int level = 0;  ///< the club's, at the end
    int legDivision = 0;
    int week = 0;
};

/// Every match is played out on the pitch.
CareerSummary playLeagueSeasons(int seasons, std::uint64_t seed);

/// A step is tried on the pitch, and its re-match won by the developer's fixed result.
CareerSummary climbLadder(int steps, std::uint64_t seed);

}  // namespace boots
