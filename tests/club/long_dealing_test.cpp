/*
 * Plays long random runs of deals, upgrades and match days and tests the whole game state after
 * every step. tryAnything picks one action without asking whether it is allowed, so refusals are
 * exercised as well as successes. isSound then looks for debts, doubled players, a missing user,
 * gaps and overspent points. The runs also record the squad sizes met, to show that both limits
 * were really reached. Each mode has its own fixed seed, so a failing step can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "club/market.h"
#include "club/squad.h"
#include "club/training.h"
#include "season/loading_pass.h"
#include "support/fixtures.h"

namespace boots {
namespace {

/// What a match day does to dealing: form changes, a club's players are collected, and the world moves on.
void passMatchDay(Game& game, Random& dice) {
    ++game.career.day;
    game.atm().teamInfo.money += dice.below(1500);
    forEachSquadPlayer(game, [&](const PlayerRecord&, SquadStats& stats) {
        ++stats.appearances;
        stats.ratingSum += dice.between(5, 10);
    });
    // Picks a club from 1 to kLastRealClub, so club 0 is never drawn.
    for (const PlayerCode code : game.tm[1 + dice.below(kLastRealClub)].squad) {
        if (isCollectable(code, game.ply[code])) game.ply[code].profile.scoutState = ScoutState::Collected;
    }
    runLoadingPass(game);
}

/// Tries anything, allowed or not. Buying and shedding take turns, so that both bounds are met.
void tryAnything(Game& game, Random& dice, bool buying) {
    // Drawn without regard to the squad's size, so it may point at an empty slot or at the user.
    const int slot = dice.below(maxPly + 1);
    const std::vector<MarketRow> collected = scoutReport(game, {}).rows;
    // While buying, 0 to 15 are drawn and 6 to 15 all try to buy, ten draws in 16. While shedding,
    // only 6 of the seven numbers buys, so the squad tends to shrink.
    switch (dice.below(buying ? 16 : 7)) {
        case 0: toggleListing(game, slot); break;
        case 1: releasePlayer(game, slot); break;
        case 2:
        case 3: sellPlayer(game, slot); break;
        case 4: upgradeAbility(game, kAbilities[dice.below(kAbilityCount)]); break;
        case 5: passMatchDay(game, dice); break;
        case 6: buyPlayer(game, {dice.below(maxTm + 1), slot}); break;
        default:
            if (!collected.empty()) buyPlayer(game, collected[dice.below(collected.size())].place);
    }
}

testing::AssertionResult isSound(const Game& game) {
    std::set<PlayerCode> seen;
    for (ClubNumber club = 0; club <= maxTm; ++club) {
        if (game.tm[club].teamInfo.money < 0)
            return testing::AssertionFailure() << "club " << club << " owes";
        for (const PlayerCode code : game.tm[club].squad) {
            // Empty slots and fillers may repeat across clubs; for other codes, a failed insert
            // means the code was already seen.
            if (code == emptyCode || isFiller(code) || seen.insert(code).second) continue;
            return testing::AssertionFailure() << "player " << code << " stands twice";
        }
    }
    const Squad& squad = game.atm().squad;
    if (std::count(squad.begin(), squad.end(), userCode) != 1)
        return testing::AssertionFailure() << "no user";
    if (std::count(squad.begin(), squad.end(), emptyCode) + numSquad(squad) != std::ssize(squad)) {
        return testing::AssertionFailure() << "a gap in the squad";
    }
    return testing::AssertionResult(game.career.trainingPointsLeft() >= 0) << "points overspent";
}

TEST(LongDealing, NeverDuplicatesAPlayerOrLeavesTheBounds) {
    for (const bool challengeMode : {true, false}) {
        Game game = careerAtHub(challengeMode);
        Random dice(challengeMode ? 5 : 6);
        std::set<int> sizes;
        for (int step = 0; step < 1200; ++step) {
            // The phases last 200 steps: 0 to 199 buy, 200 to 399 shed, and so on, three of each.
            tryAnything(game, dice, step / 200 % 2 == 0);
            ASSERT_TRUE(isSound(game)) << "step " << step;
            sizes.insert(numSquad(game.atm().squad));
        }
        // The set is sorted, so its ends are the smallest and largest sizes. Equality shows that
        // the limits were met as well as never crossed.
        EXPECT_EQ(*sizes.begin(), kStarters);
        EXPECT_EQ(*sizes.rbegin(), maxPly);
    }
}

}  // namespace
}  // namespace boots
