/*
 * Takes a new career from the profile, through browsing and confirming a favourite club, to
 * creating the user's team. The order matters: the mode comes first, then the favourite, then
 * createClub, which settles name, money and division, and last setUpSquad, which puts the user
 * into the squad. Results are compared with the database rows from builtIn, which shows both what
 * moved and what had to stay.
 */
#include "state/creation.h"

#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "support/fixtures.h"

namespace boots {
namespace {

const TeamRecord& builtIn(ClubNumber club) {
    return testDatabase().builtInClubRows[club];
}

Game choosing(ClubNumber favourite, bool challengeMode, std::uint64_t seed = 1) {
    Game game = launchedGame(seed);
    game.career.challengeMode = challengeMode;
    // The mode must be set before this, because it decides which clubs can be browsed; the loop
    // below would never end for a favourite outside them.
    startBrowsingClubs(game);
    while (favouriteClub(game) != favourite) browseClubs(game, 1);
    confirmFavourite(game);
    return game;
}

}  // namespace

TEST(Profile, HeightWrapsAndDecidesTheStrongAbilities) {
    EXPECT_EQ(steppedHeight(200, 1), 165);
    EXPECT_EQ(steppedHeight(165, -1), 200);

    using enum Ability;
    const std::pair<int, std::vector<Ability>> cases[] = {{190, {Body, Technique, GKKeeping}},
                                                          {185, {Body, Technique, Dribbling}},
                                                          {180, {Speed, Technique, Dribbling}},
                                                          {175, {Speed, Dribbling, Tackling}}};
    // One player goes through all the heights, so confirmProfile must reset the abilities to 1, or
    // strong ones from the row before would remain.
    PlayerRecord user = launchedGame().user();
    for (const auto& [height, strong] : cases) {
        user.profile.height = height;
        ASSERT_TRUE(confirmProfile(user, "Ng", ""));
        AbilitySet expected;
        expected.values.fill(1);
        for (const Ability ability : strong) expected[ability] = 5;
        EXPECT_EQ(user.abilities, expected) << height;
    }
}

TEST(FavouriteClub, BrowsingOpensOnClub47AndWraps) {
    // In challenge mode the clubs run from 41 to 70: 23 steps from 47 reach 70 and the 24th wraps
    // to 41. Otherwise 31 to 37 join in, so seven steps back go past 41 to 37.
    const std::tuple<bool, int, ClubNumber> cases[] = {{true, 0, 47},   {true, 24, 41},  {true, -7, 70},
                                                       {false, 0, 47},  {false, -7, 37}, {false, 24, 31},
                                                       {false, -14, 70}};
    for (const auto& [challengeMode, steps, club] : cases) {
        Game game = choosing(60, challengeMode);
        // Browsing again after club 60 was confirmed must start over at 47.
        startBrowsingClubs(game);
        EXPECT_EQ(game.atm(), builtIn(kUserClub));
        browseClubs(game, steps);
        EXPECT_EQ(favouriteClub(game), club);
    }
}

TEST(NewClub, ASecondTeamIsGivenAnyOneStarterOfTheFavourite) {
    std::set<std::ptrdiff_t> slots;
    for (int seed = 0; seed < 60; ++seed) {
        Game game = choosing(52, true, seed);
        createClub(game, proposedTeamName(game));
        const Squad& left = game.tm[52].squad;
        // AICode1 fills the slot of the player who left. If it is missing, slot equals the squad
        // size and the assertion stops the test before it serves as an index.
        const std::ptrdiff_t slot = std::find(left.begin(), left.end(), AICode1) - left.begin();
        ASSERT_LT(slot, kStarters);
        EXPECT_EQ(game.atm().squad[slot], builtIn(52).squad[slot]);
        EXPECT_EQ(game.career.joinPly.newsPlayer, builtIn(52).squad[slot]);
        EXPECT_EQ(game.atm().teamInfo.teamName, ' ' + builtIn(52).teamInfo.teamName + " B");
        slots.insert(slot);
    }
    EXPECT_EQ(slots.size(), kStarters);
}

TEST(NewClub, ASmallFavouriteLendsOnlyItsNameAndKit) {
    Game game = choosing(33, false);
    createClub(game, proposedTeamName(game));
    setUpSquad(game);
    EXPECT_EQ(game.atm().teamInfo.teamName, builtIn(33).teamInfo.teamName);
    EXPECT_EQ(game.atm().teamInfo.kit, builtIn(33).teamInfo.kit);
    EXPECT_EQ(game.tm[33], builtIn(33));
    EXPECT_EQ(game.atm().squad,
              (Squad{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, userCode, 13, 14, 15, 16, 17, 18, 19, 20, 0, 12}));
    EXPECT_TRUE(game.career.temp0);
    EXPECT_EQ(game.career.joinPly.newsPlayer, userCode);
}

TEST(NewClub, TheNameDecidesMoneyAndDivision) {
    const auto nameOf = [](ClubNumber club) { return builtIn(club).teamInfo.teamName; };
    // Among these rows a built-in name counts only from club 41 up and only if it matches exactly,
    // padding included. Money is then 0 and the division is the first of the club's ten: 50 gives
    // 41, 80 gives 71.
    const std::tuple<std::string, int, ClubNumber> cases[] = {
        {"", 30, 1},         {"Free", 30, 1},     {"Gold tap", 400, 1},         {"Gold tap fire", 800, 1},
        {"gold tap", 30, 1}, {nameOf(40), 30, 1}, {trimmed(nameOf(41)), 30, 1}, {nameOf(41), 0, 41},
        {nameOf(50), 0, 41}, {nameOf(51), 0, 51}, {nameOf(80), 0, 71}};
    for (const auto& [name, money, legDivision] : cases) {
        Game game = choosing(47, false);
        createClub(game, name);
        EXPECT_EQ(game.atm().teamInfo.teamName, name);
        EXPECT_EQ(game.atm().teamInfo.money, money) << name;
        EXPECT_EQ(game.career.legDivision, legDivision) << name;
    }
}

TEST(Takeover, TheClubChangesPlacesWithTheSpareTeamWhichMakesUpForItsFillers) {
    Game game = choosing(47, true);
    game.tm[64].squad[4] = AICode2;
    createClub(game, builtIn(64).teamInfo.teamName);
    // Checked before setUpSquad, which takes a player out of this row.
    EXPECT_EQ(game.tm[64], builtIn(spareTeam));
    setUpSquad(game);

    Squad expected = builtIn(64).squad;
    // Slot 4 held a filler, so the spare team's player 5 takes it and leaves emptyCode behind at
    // club 64.
    expected[4] = 5;
    // The user enters slot 11 and the player he displaces moves to slot 21.
    expected[21] = std::exchange(expected[11], userCode);
    EXPECT_EQ(game.atm().squad, expected);
    EXPECT_EQ(game.tm[64].squad[4], emptyCode);
    EXPECT_EQ(game.atm().teamInfo.kit, builtIn(64).teamInfo.kit);
    EXPECT_EQ(game.tm[47], builtIn(47));
    EXPECT_FALSE(game.career.joinPly.newsFlag);
}

}  // namespace boots
