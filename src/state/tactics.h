#pragma once

#include <array>

#include "data/team.h"

namespace boots {

enum class ArrowPreset { Edited, None, Middle, Wings, Counter, AllAttacks, AllDefences };
inline constexpr int kArrowPresetCount = 7;

enum class PassingStyle { Normal, Left, Right, BothSides, LongBall };
inline constexpr int kPassingStyleCount = 5;

struct TeamTactics {
    ArrowPreset arrowPreset = ArrowPreset::None;
    PassingStyle passingStyle = PassingStyle::Normal;
    int markingOption = 0;  ///< 0 no marking, or 1 .. 18: see markingPair()
    int keyPlayer = 0;      ///< 0 .. 10, counted back from the last starter

    int keyPlayerSlot() const { return kStarters - 1 - keyPlayer; }

    bool operator==(const TeamTactics&) const = default;
};

/// A starter's run arrows. Each moves his place in the formation back or forward.
struct ArrowPair {
    bool defend = false;
    bool attack = false;

    bool operator==(const ArrowPair&) const = default;
};

/// By lineup slot.
using RunArrows = std::array<ArrowPair, kStarters>;

struct MarkingPair {
    int opponentSlot;  ///< who is marked (`arrTactic4`)
    int markerSlot;    ///< by whom (`arrTactic4b`)
};
inline constexpr int kMarkingOptionCount = 19;

/// The two lineup slots of marking option 1 .. 18.
MarkingPair markingPair(int markingOption);

/// What the live screen's one arrows button steps to: all attack, all defend, then the arrows set by hand.
/// It leaves "Counter" alone.
ArrowPreset nextQuickPreset(ArrowPreset preset);

/// How the user's side plays.
struct Tactics {
    TeamTactics atmTactics;
    RunArrows atactArowSave{};  ///< the arrows set by hand, which the preset "Edited" uses

    /// The run arrows in force.
    const RunArrows& atactArow() const;

    bool operator==(const Tactics&) const = default;
};

}  // namespace boots
