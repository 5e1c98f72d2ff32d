/*
 * Builds the ground plan for many pitch looks and checks it through the names of its pictures. One
 * test loads every picture from the assets and keeps scenery off the pitch and nets, while the
 * other compares full with reduced graphics.
 */
#include "matchday/ground_plan.h"

#include <gtest/gtest.h>

#include <set>

#include "data/leagues.h"
#include "support/fixtures.h"

namespace boots {
namespace {

std::set<std::string> artOf(const std::vector<GroundPiece>& plan) {
    std::set<std::string> names;
    for (const GroundPiece& piece : plan) names.insert(piece.art);
    return names;
}

TEST(GroundPlan, EveryLookHasItsPicturesAndKeepsThePitchAndTheNetsClear) {
    constexpr Rect kPitch = Rect::around({}, 940, 640);
    constexpr Rect kNets = Rect::around({}, 1020, 150);
    for (int row = 0; row < static_cast<int>(arrStadium.size()); ++row) {
        SCOPED_TRACE(arrStadium[row].name);
        // The three remainders have different periods, so the sweep over stadiums also mixes the
        // other parts of the look: row 7 gives {8, 2, 8, 2}.
        const auto plan = groundPlan({row + 1, row % 6 + 1, row % 8 + 1, row % 3 + 1}, Side::A, true);
        for (const std::string& art : artOf(plan)) EXPECT_NO_THROW(testAssets().read("art/" + art + ".svg"));
        for (const GroundPiece& piece : plan) {
            if (!piece.art.starts_with("scenery/")) continue;
            EXPECT_FALSE(kPitch.contains(piece.at) || kNets.contains(piece.at)) << piece.art;
        }
    }
}

TEST(GroundPlan, ReducedGraphicsLoseOnlyTheMowingAndTheBoards) {
    const PitchLook look{.fieldShadow = 24, .fieldgrass = 5, .fieldpattern = 3, .fieldadboard = 2};
    std::set<std::string> reduced = artOf(groundPlan(look, Side::A, false));
    // The insertion reports true only for a name that was absent, so it proves the piece was
    // dropped and also restores it for the comparison.
    EXPECT_TRUE(reduced.insert("pitch/mowing-3").second);
    EXPECT_TRUE(reduced.insert("pitch/boards-2").second);
    EXPECT_EQ(reduced, artOf(groundPlan(look, Side::A, true)));
}

}  // namespace
}  // namespace boots
