/*
 * Covers the line-up board: substitutions, the key player, club strength, run arrows and the marks
 * shown beside a player. Slots 0 to 10 are the starters and higher ones the bench, and in the
 * fixture the user's slot n holds code n + 1. Most tests change one fresh game step by step, so
 * later expectations rest on earlier swaps.
 */
#include "matchday/line_up.h"

#include <gtest/gtest.h>

#include "match_day_fixture.h"
#include "matchday/kick_off_decision.h"

namespace boots {

TEST(Substitution, AMatchAllowsThreeAndNobodyComesBack) {
    Game game = evenMatch();
    const auto swap = [&](int from, int to) { return substitution(game, from, to, BoardTime::InMatch); };

    EXPECT_EQ(swap(14, 9), Swap::Substitution);
    EXPECT_EQ(game.atm().squad[9], 15);
    // Bench slot 14 has already been used, so the man now sitting there cannot return. Once 11 and
    // 12 are used as well, even the fresh slot 13 is refused, but swaps within the eleven or
    // within the bench stay free.
    EXPECT_EQ(swap(14, 3), Swap::Refused);
    EXPECT_EQ(swap(15, 14), Swap::Refused);
    EXPECT_EQ(swap(2, 11), Swap::Substitution);
    EXPECT_EQ(swap(12, 0), Swap::Substitution);
    EXPECT_EQ(swap(13, 5), Swap::Refused);
    EXPECT_EQ(swap(4, 5), Swap::Starters);
    EXPECT_EQ(swap(13, 15), Swap::Bench);
    EXPECT_EQ(game.matchDay.substitutions, (Substitutions{.canSub = 1, .subList = {14, 11, 12}}));
}

TEST(Substitution, BeforeAMatchAPlayerCanComeBackButNoSlotCanBeEmptied) {
    Game game = evenMatch();
    beginLineUp(game);
    // Six swaps exceed the match limit of three, and an even number brings the squad back to its
    // starting order. Slot 18 is empty in the fixture, so moving a starter there would leave a
    // hole.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(substitution(game, 14, 9, BoardTime::BeforeMatch), Swap::Substitution);
    EXPECT_EQ(substitution(game, 9, 18, BoardTime::BeforeMatch), Swap::Refused);
    EXPECT_EQ(game.atm().squad, evenMatch().atm().squad);
}

TEST(Substitution, TheKeyPlayerFollowsAStarterButNotToTheBench) {
    Game game = evenMatch();
    TeamTactics& tactics = game.tactics.atmTactics;
    tactics.keyPlayer = 1;
    // Each row holds two slots to swap and the key slot expected afterwards. He moves to 3 and
    // then to 5, the swap of 1 and 2 leaves him alone, and when he goes to the bench the role
    // stays with slot 5.
    const int cases[][3] = {{9, 3, 3}, {5, 3, 5}, {1, 2, 5}, {5, 12, 5}};
    for (const auto& [from, to, keySlot] : cases) {
        substitution(game, from, to, BoardTime::InMatch);
        EXPECT_EQ(tactics.keyPlayerSlot(), keySlot);
    }
}

TEST(LineUp, StrengthIsRoundedDownToTens) {
    Game game = evenMatch();
    // Ten starters at 50 and one at 69 add up to 569, which is cut to 560.
    game.ply[4].profile.overall = 69;
    recountStrength(game);
    EXPECT_EQ(game.atm().teamInfo.strength, 560);
}

TEST(RunArrows, AToggleEditsThePresetInForceAndOnlyLeagueModeAllowsBoth) {
    for (const bool challengeMode : {true, false}) {
        Game game = evenMatch();
        game.career.challengeMode = challengeMode;
        game.tactics.atmTactics.arrowPreset = ArrowPreset::Counter;
        // Copied while the Counter preset is still in force, because the first toggle switches to
        // Edited and must carry the other arrows over.
        RunArrows expected = game.tactics.atactArow();
        expected[2] = {.defend = !challengeMode, .attack = true};
        expected[9] = {};

        toggleArrow(game, 2, RunArrow::Attack);
        toggleArrow(game, 9, RunArrow::Attack);
        EXPECT_EQ(game.tactics.atmTactics.arrowPreset, ArrowPreset::Edited);
        EXPECT_EQ(game.tactics.atactArow(), expected);
    }
}

TEST(LineUp, OutOfPlace) {
    // A field player passes in goal from keeping 3 upwards, except the FC, who is marked even with
    // 9. A GK is never marked in these rows, nor is anyone on the bench, such as the DC in slot
    // 11.
    const struct {
        Position position;
        int keeping;
        int slot;
        bool grey;
    } cases[] = {{Position::MC, 2, 0, true},  {Position::MC, 3, 0, false},  {Position::GK, 1, 0, false},
                 {Position::FC, 9, 0, true},  {Position::GK, 9, 10, false}, {Position::DC, 1, 9, true},
                 {Position::DC, 1, 8, false}, {Position::DC, 1, 11, false}, {Position::MA, 1, 4, true},
                 {Position::MC, 1, 4, false}, {Position::FL, 1, 5, false}};
    for (const auto& [position, keeping, slot, grey] : cases) {
        PlayerRecord player{.profile = {.position = position}};
        player.abilities[Ability::GKKeeping] = keeping;
        EXPECT_EQ(isOutOfPlace(player, slot), grey) << positionCode(position) << slot;
    }
}

TEST(LineUp, StandingOutIsMeasuredAgainstTheClub) {
    // A club of 770 averages 70 over eleven men, and there 74 to 79 stands out but 80 no longer
    // does. At 300 the average is about 27, yet 40 is still too low and 41 is enough.
    const int cases[][3] = {{770, 73, 0}, {770, 74, 1}, {770, 79, 1},
                            {770, 80, 0}, {300, 40, 0}, {300, 41, 1}};
    for (const auto& [strength, overall, expected] : cases) {
        EXPECT_EQ(standsOut({.profile = {.overall = overall}}, {.teamInfo = {.strength = strength}}),
                  expected == 1)
            << overall;
    }
}

}  // namespace boots
