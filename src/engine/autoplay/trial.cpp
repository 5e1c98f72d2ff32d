/*
 * Builds two elevens and fills them by chance. The constructor hands out codes upwards from the
 * one after emptyCode, side A first, and player() finds a man through his slot's code.
 * drawMixedTrial() takes its draws in a fixed order, so moving one changes what a seed gives.
 */
#include "engine/autoplay/trial.h"

#include <fmt/format.h>

#include <algorithm>

namespace boots {
namespace {

/// `level` is his club's average ability, 1 .. 10.
void drawPlayer(PlayerRecord& player, double level, Random& random) {
    int total = 0;
    for (int& ability : player.abilities) {
        // The range leans half a point upwards because the cast cuts off the fraction: at level 5,
        // a draw of 2.9 makes 7.9 and so 7.
        ability = std::clamp(static_cast<int>(level + random.between(-2, 3)), 1, 10);
        total += ability;
    }
    // Ten times the mean ability, rounded down: all sixes give 60.
    player.profile.overall = total * 10 / kAbilityCount;
    player.profile.foot = static_cast<Foot>(random.below(3) - 1);
    player.profile.height = 160 + random.below(45);
}

void drawTactics(Tactics& tactics, Random& random) {
    TeamTactics& choice = tactics.atmTactics;
    choice.arrowPreset = static_cast<ArrowPreset>(random.below(kArrowPresetCount));
    choice.passingStyle = static_cast<PassingStyle>(random.below(kPassingStyleCount));
    choice.markingOption = random.below(kMarkingOptionCount);
    choice.keyPlayer = random.below(kStarters);
    for (ArrowPair& arrows : tactics.atactArowSave) {
        arrows.defend = random.below(3) == 0;
        arrows.attack = random.below(3) == 0;
    }
}

}  // namespace

Trial::Trial() : ply(kPlayerRows) {
    PlayerCode code = emptyCode;
    for (const Side side : kSides) {
        for (int slot = 0; slot < kStarters; ++slot) {
            clubs[side].squad[slot] = ++code;
            ply[code].profile.givenName = side == Side::A ? " A " : " B ";
            ply[code].profile.surname = fmt::format(" No{} ", slot + 1);
        }
    }
}

void Trial::fieldUser(int slot) {
    // Copied before the slot changes hands; afterwards player() would find the user's own row and
    // copy it onto itself.
    ply[userCode] = player(Side::A, slot);
    clubs[Side::A].squad[slot] = userCode;
}

void Trial::addUpStrengths() {
    for (const Side side : kSides) {
        int& strength = clubs[side].teamInfo.strength;
        strength = 0;
        for (int slot = 0; slot < kStarters; ++slot) strength += player(side, slot).profile.overall;
    }
}

Trial drawMixedTrial(Random& random) {
    Trial trial;
    for (const Side side : kSides) {
        const double level = random.between(2, 9.5);
        trial.clubs[side].teamInfo.formation = static_cast<Formation>(random.below(kFormationCount));
        for (int slot = 0; slot < kStarters; ++slot) drawPlayer(trial.player(side, slot), level, random);
    }
    const double leastFit = random.between(1, 100);
    for (int slot = 0; slot < kStarters; ++slot) {
        trial.player(Side::A, slot).squadStats = SquadStats{.condition = random.between(leastFit, 100)};
    }
    trial.addUpStrengths();
    drawTactics(trial.tactics, random);
    trial.cupTie = random.below(3) == 0;
    // Comes after the abilities and condition are drawn, so that the user's copy has them. His
    // rating is copied too, so the strength already added up still holds.
    if (random.below(4) != 0) trial.fieldUser(random.below(kStarters));
    return trial;
}

}  // namespace boots
