#pragma once

#include <array>
#include <string_view>

#include "data/team.h"

namespace boots {

/// Where a name sounds as if it comes from.
enum class Homeland { English, Nordic, Iberian, Italian, German, Slavic, French, African, Japanese };
inline constexpr int kHomelandCount = 9;

struct ClubPlan {
    std::string_view name;
    Homeland homeland;
    Formation formation;
    int kit;
    int money;
    int strength;  ///< stands until the first loading pass
    PlayerCode firstCode;

    /// A letter a lineup slot: 'N' a named player and '-' a blank row, which both take the next code;
    /// '1', '2' and '3' the fillers; '.' nobody.
    std::string_view slots;
};

/// By club number.
extern const std::array<ClubPlan, maxTm + 1> kClubPlans;

/// A named player on his way into the table.
struct Recruit {
    PlayerCode code;
    ClubNumber club;
    int slot;
    int abilitySum = 0;  ///< of all his abilities but GK Keeping
    PlayerRecord row;
};

using Recruits = std::vector<Recruit>;

}  // namespace boots
