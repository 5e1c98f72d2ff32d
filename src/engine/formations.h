#pragma once

#include "engine/pitch.h"

namespace boots {

/// Where a role stands in each of its side's two shapes, in the side's own frame.
struct FormationAnchor {
    Point defence;
    Point attack;
};

struct FormationRoles {
    Eleven<FormationAnchor> formationPos;
    int numDefenders;
};

const FormationRoles& tacticsPosition(Formation formation);

}  // namespace boots
