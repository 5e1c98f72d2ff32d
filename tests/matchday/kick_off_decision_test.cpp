/*
 * Runs the kick-off decision on prepared games and checks the ground it picks, the road it returns
 * and what it changes in the career. Looks are partly drawn at random, so the first tests repeat
 * the decision and compare the whole set of values seen. The later tests follow a match further:
 * setUpMatch rewrites the opponent's squad for play, and restoreOpponentEleven puts it back
 * afterwards.
 */
#include "matchday/kick_off_decision.h"

#include <gtest/gtest.h>

#include <set>

#include "match_day_fixture.h"
#include "matchday/pre_match.h"
#include "matchday/scouting.h"

namespace boots {
namespace {

enum class Occasion { League, Cup, Friendly };

/// The user wears kit 5, the opponent kit 2.
Game matchOf(Occasion occasion, int ownStrength, int opponentStrength) {
    Game game = evenMatch();
    game.career.week = occasion == Occasion::Cup ? 2 : 1;
    game.career.isFriendly = occasion == Occasion::Friendly;
    game.atm().teamInfo.strength = ownStrength;
    game.btm().teamInfo.strength = opponentStrength;
    game.matchDay.jersey = {{5, 2}};
    return game;
}

/// Every value that a part of the pitch look takes in many kick-offs.
std::set<int> looksOf(Game game, int PitchLook::*part) {
    // The game is taken by value, so a hundred rounds leave the caller's copy alone. Its seed is
    // fixed by the fixture, which makes the collected set the same on every run.
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        beginLineUp(game);
        decideKickOff(game);
        seen.insert(game.matchDay.pitchLook.*part);
    }
    return seen;
}

}  // namespace

TEST(KickOffDecision, TheHostsStrengthChoosesTheStadium) {
    using enum Occasion;
    // In a league week the user's strength decides, in a cup week the opponent's: 950 against 300
    // in the cup gives stadium 1, the reverse gives 24. The pair 420 and 421 pins the edge between
    // the first two stadiums.
    const struct {
        Occasion occasion;
        int own;
        int opponent;
        std::set<int> stadiums;
    } cases[] = {{League, 420, 950, {1}},  {League, 421, 950, {2}},   {League, 570, 0, {4}},
                 {League, 571, 0, {5, 6}}, {League, 621, 0, {7}},     {League, 820, 0, {10}},
                 {League, 830, 0, {16}},   {League, 861, 0, {23}},    {Cup, 950, 300, {1}},
                 {Cup, 300, 950, {24}},    {Friendly, 950, 950, {13}}};
    for (const auto& [occasion, own, opponent, stadiums] : cases) {
        EXPECT_EQ(looksOf(matchOf(occasion, own, opponent), &PitchLook::fieldShadow), stadiums)
            << own << " against " << opponent;
    }
}

TEST(KickOffDecision, GroundPatternAndBoardsImproveOnTheWayUp) {
    using enum Occasion;
    EXPECT_EQ(looksOf(matchOf(League, 530, 0), &PitchLook::fieldgrass), (std::set{1, 2, 3}));
    EXPECT_EQ(looksOf(matchOf(Cup, 0, 530), &PitchLook::fieldgrass), (std::set{4, 5, 6}));
    EXPECT_EQ(looksOf(matchOf(League, 670, 0), &PitchLook::fieldpattern), std::set{8});
    EXPECT_EQ(looksOf(matchOf(Cup, 700, 450), &PitchLook::fieldpattern), (std::set{1, 2, 3, 4, 5, 6, 7}));

    for (const Occasion occasion : {League, Cup}) {
        Game smallSquad = matchOf(occasion, 730, 730);
        // Both clubs have strength 730, so strength cannot explain different boards; only who is
        // host changes between the two rounds.
        smallSquad.atm().squad[16] = emptyCode;
        EXPECT_EQ(looksOf(smallSquad, &PitchLook::fieldadboard), std::set{occasion == Cup ? 2 : 1});
    }
}

TEST(KickOffDecision, OnlyTheFirstMatchOfACareerSavesTheEleven) {
    Game game = evenMatch();
    EXPECT_EQ(decideKickOff(game), KickOffRoad::Match);
    game.career.day = 1;
    // The squad changes between the two decisions, so a second save would differ from the fresh
    // fixture's squad.
    std::swap(game.atm().squad[1], game.atm().squad[12]);
    decideKickOff(game);
    EXPECT_EQ(game.bestEleven.atmSave, evenMatch().atm().squad);
    EXPECT_EQ(game.career.dailyPlayTimes, 8);
}

TEST(KickOffDecision, ARestWeekIsSatOutUnlessTheSeasonIsOver) {
    Game game = evenMatch();
    game.career.challengeMode = false;
    game.career.week = 20;
    game.career.cupMode.cupStatus = CupStatus::RestWeek;
    game.atm().squad[maxPly] = 19;
    // The fixture gives stats to codes 1 to 18 only, so player 19 needs his own before his
    // condition can be read.
    game.ply[19].squadStats.emplace();
    EXPECT_EQ(decideKickOff(game), KickOffRoad::RestWeek);
    EXPECT_EQ(decideKickOff(game), KickOffRoad::SeasonEnd);
    // The two calls together move the week on by just one.
    EXPECT_EQ(game.career.week, 21);
    EXPECT_EQ(conditionOf(game.ply[18]), 115);
    EXPECT_EQ(conditionOf(game.ply[19]), 100) << "the last bench place does not recover";
}

TEST(PreMatch, FillersAndGapsPlayUnderTheirOwnCodesUntilTheResult) {
    Game game = evenMatch();
    game.ply[AICode1].profile.surname = " Trialist ";
    Squad& squad = game.btm().squad;
    // One filler code stands in a starting slot and on the bench. Only the starter gets a row of
    // his own, 1125 plus his slot: 1128 for slot 3, and 1132 for the gap in slot 7.
    squad[3] = squad[11] = AICode1;
    squad[7] = emptyCode;
    const Squad before = squad;
    EXPECT_EQ(nameLabel(game, 7), "Trialist");

    setUpMatch(game);
    Squad playing = before;
    playing[3] = 1128;
    playing[7] = 1132;
    EXPECT_EQ(squad, playing);
    EXPECT_EQ(game.ply[1132].profile, game.ply[AICode1].profile);

    restoreOpponentEleven(game);
    EXPECT_EQ(squad, before);
}

TEST(PreMatch, AReChallengeIsAnAwayFriendlyAgainstThatClub) {
    Game game = matchOf(Occasion::Friendly, 0, 500);
    game.career.HistoryTm = 1;
    decideKickOff(game);
    setUpMatch(game);
    EXPECT_EQ(game.career.FriendlyTm, 1);
    EXPECT_EQ(game.matchDay.textStadium, "Away: Carpark");
}

}  // namespace boots
