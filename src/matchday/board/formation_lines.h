#pragma once

#include "data/team.h"

namespace boots {

/// Where a starter stands in a diagram of his formation.
struct LinePlace {
    Line line = Line::Goal;
    int abreast = 1;    ///< how many stand in his line
    double across = 0;  ///< places from the middle of the line, towards his own right
};

LinePlace linePlace(Formation formation, int slot);

}  // namespace boots
