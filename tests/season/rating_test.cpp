/*
 * Checks ratings, position labels, short names, market values and ability growth against tables of
 * worked results. Every row builds its own PlayerRecord, runs one function on it and compares the
 * outcome, so no row depends on another. The rating functions and develop write into the record,
 * so their results are read from the player afterwards, whereas marketValueOf returns its figure.
 */
#include "season/rating.h"

#include <gtest/gtest.h>

#include "season/development.h"

namespace boots {
namespace {

using enum Position;

PlayerRecord playerOf(Position position, int everyAbility) {
    PlayerRecord player{.profile = {.surname = " Tadwell ", .age = 25, .position = position, .height = 180}};
    player.abilities.values.fill(everyAbility);
    return player;
}

TEST(Rating, WeighsAbilitiesByPosition) {
    // All abilities in a row share one level, so rows of equal level differ by position alone: at
    // level 10 a GK rates 95 and an MC 113. The last row takes Position::None with abilities of -2
    // and still expects 29.
    const std::tuple<Position, int, int> cases[] = {
        {GK, 1, 27},   {DC, 1, 28},   {MC, 1, 29},   {FC, 1, 29},   {GK, 10, 95},  {DC, 10, 108},
        {MC, 10, 113}, {FC, 10, 111}, {ML, 10, 110}, {MA, 14, 113}, {None, -2, 29}};
    for (const auto& [position, level, overall] : cases) {
        PlayerRecord player = playerOf(position, level);
        rateWhereHePlays(player);
        EXPECT_EQ(player.profile.overall, overall) << positionCode(position) << level;
    }

    PlayerRecord justUnder = playerOf(DC, 0);
    justUnder.abilities = {{2, 7, 1, 8, 2, 7, 2, 9, 10, 5, 5, 1, 3, 5, 4}};
    rateWhereHePlays(justUnder);
    EXPECT_EQ(justUnder.profile.overall, 61);
}

TEST(Rating, LabelsAPlayerByHisAbilities) {
    struct Case {
        Position listed;
        int attack, defense, body, speed;
        Foot foot;
        Position shown;
    };
    const Case cases[] = {
        {FC, 4, 5, 7, 5, Foot::Right, DC}, {FL, 2, 2, 5, 5, Foot::Left, MC},
        {DR, 8, 5, 5, 5, Foot::Right, FC}, {DC, 1, 1, 1, 1, Foot::Right, MC},
        {MC, 2, 6, 6, 5, Foot::Right, DC}, {DC, 5, 5, 5, 5, Foot::Right, DR},
        {DC, 5, 5, 5, 5, Foot::Both, DL},  {DL, 5, 5, 6, 5, Foot::Right, DL},
        {MA, 8, 5, 7, 4, Foot::Right, MA}, {MA, 8, 5, 5, 5, Foot::Right, MC},
        {MR, 4, 6, 7, 5, Foot::Right, MD}, {DM, 5, 5, 5, 5, Foot::Right, MD},
        {MC, 5, 5, 5, 7, Foot::Left, ML},  {MF, 5, 5, 5, 5, Foot::Right, MA},
        {FC, 7, 3, 5, 7, Foot::Right, FR}, {FM, 3, 5, 7, 5, Foot::Right, FM},
        {GK, 9, 1, 1, 9, Foot::Right, GK},
    };
    for (const Case& c : cases) {
        PlayerRecord player = playerOf(c.listed, 5);
        // Replaces the whole set, so the fives from playerOf are gone and the eleven abilities
        // after these four are zero.
        player.abilities = {{c.attack, c.defense, c.body, c.speed}};
        player.profile.foot = c.foot;
        ratePlayer(player);
        EXPECT_EQ(positionCode(player.profile.position), positionCode(c.shown)) << "case " << &c - cases;
    }
}

TEST(Rating, GivesAnInitialToAPlayerWithNoGivenName) {
    // A blank given name, U+3000 included, makes the surname supply the initial. Tadwell gives its
    // third letter, while li and O are too short for that and give their first.
    const std::array<std::string, 3> cases[] = {
        {" Tadwell ", " ", "D. Tadwell"},
        {" \u0915\u092E\u094D\u0932 ", " ", "\u092E\u094D\u0932. \u0915\u092E\u094D\u0932"},
        {" Tadwell ", " \u3000 ", "D. Tadwell"},
        {" Юрьев ", "  ", "Ь. Юрьев"},
        {" li ", "  ", "L. li"},
        {" O ", " ", "O. O"}};
    for (const auto& [surname, givenName, shown] : cases) {
        PlayerRecord player{.profile = {.surname = surname, .givenName = givenName}};
        rateWhereHePlays(player);
        EXPECT_EQ(shortName(player.profile), shown);
    }
}

TEST(Rating, ValuesAPlayerByBaseValueRatingAndGoals) {
    const std::array<int, 4> cases[] = {{100, 74, 0, 640}, {300, 80, 7, 890}, {0, 35, 0, 60}, {0, 27, 0, 40}};
    for (const auto& [base, overall, goals, value] : cases) {
        // Overall is set directly, without rating first; goals fills both totals, so 7 means seven
        // goals and seven assists.
        const PlayerRecord player{.profile = {.overall = overall},
                                  .squadStats = SquadStats{.goalTotal = goals, .assistTotal = goals}};
        EXPECT_EQ(marketValueOf(player, base), value);
    }
}

TEST(Development, GrowsWithAppearancesAndFadesWithYears) {
    struct Case {
        bool challengeMode;
        int age, day, appearances;
        AbilitySet change;
    };
    // Without appearances, outside challenge mode, a player of 27 loses nothing at day 63 and a
    // point at day 126; one of 33 already loses it at day 63.
    const Case cases[] = {
        {false, 25, 0, 120, {{1, 1, 1, 1, 2, 1, 0, 2, 0, 1, 2, 0, 2, 0, 2}}},
        {true, 25, 0, 120, {{8, 8, 0, 9, 15, 0, 0, 12, 20, 13, 7, 0, 8, 0, 17}}},
        {true, 29, 6, 20, {{1, 1, 0, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 0, 2}}},
        {false, 27, 63, 0, {}},
        {false, 27, 126, 0, {{0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0}}},
        {false, 33, 42, 0, {}},
        {false, 33, 63, 0, {{0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0}}},
        {true, 33, 21, 0, {{-1, -1, 0, -1, -1, 0, 0, 0, 0, 0, -1, 0, -1, 0, -1}}},
    };
    for (const Case& c : cases) {
        // Starting from zero makes the final abilities equal to the change itself, and the rows
        // with -1 require that develop does not stop at zero.
        PlayerRecord player = playerOf(DC, 0);
        player.profile.age = c.age;
        develop(player, {.appearances = c.appearances}, {.challengeMode = c.challengeMode, .day = c.day});
        EXPECT_EQ(player.abilities.values, c.change.values) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace boots
