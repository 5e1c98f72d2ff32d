/*
 * Checks what the user can change about his own player, from abilities, position and height to
 * names, together with the level, condition and stadium texts. The fixture starts each test from
 * fresh game data, and most tests walk a table of cases around the points where a rule changes its
 * answer.
 */
#include <gtest/gtest.h>

#include "club/profile.h"
#include "club/training.h"

namespace boots {
namespace {

class OwnPlayer : public testing::Test {
protected:
    OwnPlayer() { initGameData(game, 0); }

    PlayerProfile& profile() { return game.user().profile; }

    Database database;
    Game game{database, 1};
};

// The bracket holds the points used, not earned, and the mark at which the next level begins. With
// 44 earned the text is level 6 of 45, and one more point makes it level 7 of 60. Level 10 has no
// next mark.
TEST(Training, LevelsFollowThePointsEarned) {
    const std::pair<int, const char*> cases[] = {
        {0, "Level 3 (2/10)"},  {9, "Level 3 (2/10)"},  {10, "Level 4 (2/15)"},
        {15, "Level 5 (2/30)"}, {44, "Level 6 (2/45)"}, {45, "Level 7 (2/60)"},
        {69, "Level 8 (2/70)"}, {70, "Level 9 (2/80)"}, {80, "Level 10"}};
    for (const auto& [earned, text] : cases) {
        EXPECT_EQ(levelText({.upgradePointUsed = 2, .numUpgradeLimit = earned}), text);
    }
}

TEST_F(OwnPlayer, UpgradesStopAtTheCapAndAtTheLastPoint) {
    game.career.numUpgradeLimit = 2;
    game.user().abilities[Ability::Pass] = 2;
    EXPECT_TRUE(upgradeAbility(game, Ability::Pass));
    // Refused at the cap of 3 and free of charge: the second point is still there for Speed on the
    // next line.
    EXPECT_FALSE(upgradeAbility(game, Ability::Pass));
    EXPECT_TRUE(upgradeAbility(game, Ability::Speed));
    EXPECT_FALSE(upgradeAbility(game, Ability::Speed));
    EXPECT_EQ(game.user().abilities[Ability::Pass], 3);
    EXPECT_EQ(game.career.upgradePointUsed, 2);
}

TEST_F(OwnPlayer, PositionsWrapAndStrangeOnesBecomeMidfield) {
    using enum Position;
    // The ends wrap both ways, FC to GK and back. DR, MA and FL turn into MC whichever way the
    // step goes.
    const std::tuple<Position, int, Position> cases[] = {
        {FC, 1, GK}, {GK, -1, FC}, {DR, 1, MC}, {MA, 1, MC}, {FL, -1, MC}};
    for (const auto& [from, step, to] : cases) {
        profile().position = from;
        stepPosition(game, step);
        EXPECT_EQ(profile().position, to) << positionCode(from);
    }
}

// Tired means below 25 and the prize is offered below 90. Granting does not check the offer: it
// adds 5 even at 90 and stops at 100, so 97 gains only 3.
TEST_F(OwnPlayer, ConditionDecidesTheMarkAndThePrize) {
    const struct {
        double condition;
        bool tired, offered;
        double afterPrize;
    } cases[] = {{24, true, true, 29},
                 {25, false, true, 30},
                 {89.5, false, true, 94.5},
                 {90, false, false, 95},
                 {97, false, false, 100}};
    for (const auto& each : cases) {
        game.user().squadStats = SquadStats{.condition = each.condition};
        EXPECT_EQ(isUserTired(game), each.tired) << each.condition;
        EXPECT_EQ(wantsPrize(game), each.offered) << each.condition;
        grantPrize(game);
        EXPECT_EQ(conditionOf(game.user()), each.afterPrize);
    }
}

// Snapping does not pick the nearest height: 185 drops to 175 though 190 is closer. The step then
// goes 160, 175, 190 and back to 160.
TEST_F(OwnPlayer, HeightsSnapToThreeAndGoRound) {
    const std::tuple<int, int, int> cases[] = {
        {165, 160, 175}, {170, 175, 190}, {185, 175, 190}, {200, 190, 160}};
    for (const auto& [created, snapped, next] : cases) {
        profile().height = created;
        snapBuild(game);
        EXPECT_EQ(profile().height, snapped);
        stepHeight(game);
        EXPECT_EQ(profile().height, next);
    }
}

TEST_F(OwnPlayer, ARefusedSurnameLeavesTheOldOneAndStoresTheRest) {
    storeNames(game, {"Hivebury ", " Marlow", "Jo"});
    storeNames(game, {"", "0", "Kit"});
    // The surname "0" is refused, so the earlier one stays, framed by one space on each side. The
    // given name and even the empty team name from the same call are stored.
    EXPECT_EQ(profile().surname, " Marlow ");
    EXPECT_EQ(profile().givenName, " Kit ");
    EXPECT_EQ(game.atm().teamInfo.teamName, "");
}

TEST_F(OwnPlayer, AStandInInitialSurvivesAnUntouchedField) {
    // Has no closing space, unlike the names storeNames writes. Sending it back unchanged must
    // still give the initial "R.".
    profile().givenName = " R";
    storeNames(game, {"Hivebury", "Marlow", unframed(profile().givenName)});
    EXPECT_EQ(shortName(profile()), "R. Marlow");
}

// A level begins one above a round mark: 420 is still level 0 and 421 is level 1.
TEST(Profile, TheStadiumLadderSkipsTheNightGroundAndFollowsTheKit) {
    const std::pair<int, const char*> cases[] = {{0, "Lv0 Grass ground"},      {420, "Lv0 Grass ground"},
                                                 {421, "Lv1 Village"},         {571, "Lv4 Training ground"},
                                                 {621, "Lv5 Athlete court"},   {821, "Lv9 Anchor Quay"},
                                                 {861, "Lv10 Grand Meridian"}, {901, "Lv11 Final stage"}};
    for (const auto& [strength, text] : cases) EXPECT_EQ(stadiumText({.strength = strength, .kit = 3}), text);
}

}  // namespace
}  // namespace boots
