/*
 * Turns the tactics a user picks into lineup slots: a preset into run arrows, a marking option
 * into two players. The tables are fixed, and only the preset "Edited" reads arrows stored in the
 * Tactics object.
 */
#include "state/tactics.h"

#include <initializer_list>

namespace boots {
namespace {

constexpr RunArrows arrowsOn(std::initializer_list<int> defending, std::initializer_list<int> attacking) {
    RunArrows arrows{};
    for (const int slot : defending) arrows[slot].defend = true;
    for (const int slot : attacking) arrows[slot].attack = true;
    return arrows;
}

// The rows follow the order of ArrowPreset, which indexes them. Slot 0 has no arrow in any row.
constexpr EnumArray<ArrowPreset, RunArrows, kArrowPresetCount> kPresetArrows{{
    RunArrows{},  // "Edited" has no row of its own
    arrowsOn({}, {}),
    arrowsOn({}, {5, 6, 9, 10}),
    arrowsOn({}, {3, 4, 7, 8}),
    arrowsOn({1, 2, 3, 4, 5, 6}, {7, 8, 9, 10}),
    arrowsOn({}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
    arrowsOn({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}),
}};

constexpr std::array<int, 18> arrTactic4{10, 10, 10, 10, 9, 9, 9, 9, 8, 8, 7, 7, 6, 6, 6, 5, 5, 5};
constexpr std::array<int, 18> arrTactic4b{1, 2, 3, 5, 1, 2, 4, 6, 3, 7, 4, 8, 1, 3, 5, 2, 4, 6};

}  // namespace

// Option 1 is {10, 1} and option 18 is {5, 6}. Option 0 has no entry and must be caught by the
// caller.
MarkingPair markingPair(int markingOption) {
    return {arrTactic4[markingOption - 1], arrTactic4b[markingOption - 1]};
}

ArrowPreset nextQuickPreset(ArrowPreset preset) {
    switch (preset) {
        case ArrowPreset::Counter: return ArrowPreset::Counter;
        case ArrowPreset::AllAttacks: return ArrowPreset::AllDefences;
        case ArrowPreset::AllDefences: return ArrowPreset::Edited;
        default: return ArrowPreset::AllAttacks;
    }
}

// For "Edited" the reference points into this object, so it lasts no longer than the object does.
const RunArrows& Tactics::atactArow() const {
    return atmTactics.arrowPreset == ArrowPreset::Edited ? atactArowSave
                                                         : kPresetArrows[atmTactics.arrowPreset];
}

}  // namespace boots
