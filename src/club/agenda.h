#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/career_state.h"

// What the hub says about this week and the weeks around it.
namespace boots {

inline constexpr std::string_view kEndOfYear = "End of year";

/// Who the user meets in a week, or the words that say why he meets nobody.
struct Engagement {
    std::optional<ClubNumber> opponent;
    std::string_view instead;  ///< "No cup", "---", "End of year"
};

/// One week of the fixture strip.
struct StripSlot {
    std::string label;    ///< "wk.7 "
    std::string caption;  ///< the score, or "Today's match"
    Engagement engagement;
    bool cupWeek = false;
    int cupNumber = 0;  ///< the round on the cup mark; 0 none
};

inline constexpr int kTodaySlot = 1;
inline constexpr int kWeeksAhead = 2;
inline constexpr int kStripSlots = kTodaySlot + 1 + kWeeksAhead;

/// Last week, today and the two weeks to come; nothing for a week that is off the calendar.
std::array<std::optional<StripSlot>, kStripSlots> fixtureStrip(const CareerState& career);

/// The word on the Play button.
std::string_view playLabel(const CareerState& career);

/// Brings `textAtmCup` up to date.
void nameCupRound(CareerState& career);

}  // namespace boots
