/*
 * Turns a formation and a lineup slot into a line and a place in it, by searching one table of
 * slots for the three outfield lines.
 */
#include "matchday/board/formation_lines.h"

#include <algorithm>

namespace boots {
namespace {

/// Lineup slots from left to right. The unused places are 0, the goalkeeper's slot.
using Rank = std::array<int, 5>;

constexpr std::array kOutfieldLines{Line::Defence, Line::Midfield, Line::Forward};

constexpr PerFormation<std::array<Rank, 3>> kRanks{{{
    {{{3, 1, 2, 4}, {7, 5, 6, 8}, {9, 10}}},
    {{{3, 1, 2, 4}, {7, 5, 8}, {9, 6, 10}}},
    {{{3, 1, 2, 4}, {7, 5, 9, 6, 8}, {10}}},
    {{{3, 1, 4}, {7, 5, 2, 6, 8}, {9, 10}}},
    {{{3, 1, 4}, {7, 2, 5, 8}, {9, 6, 10}}},
    {{{3, 1, 5, 2, 4}, {7, 6, 8}, {9, 10}}},
    {{{3, 1, 5, 2, 4}, {7, 6, 9, 8}, {10}}},
}}};

}  // namespace

LinePlace linePlace(Formation formation, int slot) {
    for (std::size_t i = 0; i < kOutfieldLines.size(); ++i) {
        const Rank& rank = kRanks[formation][i];
        const auto abreast = static_cast<int>(std::find(rank.begin(), rank.end(), 0) - rank.begin());
        const auto place = static_cast<int>(std::find(rank.begin(), rank.end(), slot) - rank.begin());
        // In {3, 1, 2, 4} slot 3 has place 0 of 4 and stands at 0 - 1.5 = -1.5. Slot 0 is found at
        // `abreast` or at the end, never before it, so it falls through to the goalkeeper's
        // default.
        if (place < abreast) return {kOutfieldLines[i], abreast, place - (abreast - 1) / 2.0};
    }
    return {};
}

}  // namespace boots
