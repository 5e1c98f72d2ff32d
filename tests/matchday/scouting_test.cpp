/*
 * Checks the short scouting texts about the opponent's players: rating with tag, name label and
 * the two strength marks. The tag depends on abilities, overall rating and slot, and the label
 * also on the user's marking choice. Tests alter the fixture's even players just enough to trigger
 * one rule.
 */
#include "matchday/scouting.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "match_day_fixture.h"

namespace boots {

TEST(Scouting, TheLastRuleThatMatchesGivesTheTag) {
    using enum Ability;
    // Body 3 alone gives Thin, Speed 2 on top turns it into Slow, and Body 9 beats Slow in turn.
    // At 74 the same thin body earns no tag, and the label keeps its trailing space.
    const struct {
        int overall;
        int others;
        std::vector<std::pair<Ability, int>> abilities;
        const char* label;
    } cases[] = {
        {76, 5, {{Body, 3}}, "76 Thin"},
        {76, 5, {{Body, 3}, {Speed, 2}}, "76 Slow"},
        {74, 5, {{Body, 3}}, "74 "},
        {76, 5, {{Body, 9}, {Speed, 2}}, "76 Bod"},
        {44, 3, {{Body, 1}}, "44 "},
        {39, 3, {{Attack, 4}, {Defense, 4}}, "39 Att"},
        {69, 5, {{Attack, 6}, {Defense, 6}}, "69 Mov"},
        {70, 5, {{Technique, 8}, {Dribbling, 7}}, "70 "},
    };
    Game game = evenMatch();
    PlayerRecord& player = game.playerAt(game.btm(), 4);
    for (const auto& [overall, others, abilities, label] : cases) {
        player.profile.overall = overall;
        // One player serves all rows, so the fill must come first to wipe the last row's
        // exceptions.
        player.abilities.values.fill(others);
        for (const auto& [ability, value] : abilities) player.abilities[ability] = value;
        EXPECT_EQ(ratingLabel(game, 4), label);
    }
}

TEST(Scouting, OnlyTheLastForwardCanBeATargetMan) {
    Game game = evenMatch();
    for (const int slot : {9, 10}) {
        game.playerAt(game.btm(), slot).profile.height = 190;
        game.playerAt(game.btm(), slot).abilities[Ability::Body] = 7;
    }
    EXPECT_EQ(scoutingTag(game, 9), "Bod");
    EXPECT_EQ(scoutingTag(game, 10), "Target");
    // Slot 11 is on the bench, yet his speed alone takes the Target tag from slot 10: the rule
    // looks beyond the player it rates.
    game.playerAt(game.btm(), 11).abilities[Ability::Speed] = 6;
    EXPECT_EQ(scoutingTag(game, 10), "Bod");
}

TEST(Scouting, NamesAreCutExceptTheMarkedMans) {
    Game game = evenMatch();
    game.playerAt(game.atm(), 5).profile.surname = " Åberg ";
    for (const int slot : {9, 10}) game.playerAt(game.btm(), slot).profile.surname = " Featherstonehaugh ";
    // Option 4 puts the user's slot 5 on the opponent's slot 10. The marker's name is cut to four
    // characters, not bytes, as Å takes two bytes in UTF-8.
    game.tactics.atmTactics.markingOption = 4;
    EXPECT_EQ(nameLabel(game, 9), "Feathersto");
    EXPECT_EQ(nameLabel(game, 10), "[" + isolated("Åber") + "]" + isolated("Featherstonehaugh"));
}

TEST(Scouting, StrongPlayers) {
    Game game = evenMatch();
    game.atm().teamInfo.strength = 670;
    game.btm().teamInfo.strength = 770;
    for (const int overall : {74, 75, 80, 81}) {
        game.playerAt(game.btm(), 3).profile.overall = overall;
        EXPECT_EQ(isStrongInHisTeam(game, 3), overall >= 75);
        EXPECT_EQ(isStrongInThisMatch(game, 3), overall >= 81);
    }
}

}  // namespace boots
