/*
 * Tests the work done between matches: ranking the division, setting the week's cup status,
 * rebuilding the player table and letting the other clubs trade. A test builds a Game from a
 * fixture, changes the few fields its rule depends on, runs the step and compares what is left.
 * The AiTeams tests share a world without money and a pool of free agents that they fill
 * themselves.
 */
#include "season/loading_pass.h"

#include <gmock/gmock.h>

#include "season/ai_teams.h"
#include "season/player_table.h"
#include "season/ranking.h"
#include "support/fixtures.h"

namespace boots {
namespace {

using testing::ElementsAre;

std::vector<int> placesOf(const Game& game, const std::vector<ClubNumber>& clubs) {
    std::vector<int> places;
    for (const ClubNumber club : clubs) places.push_back(game.tm[club].leagueLine.leaguePos);
    return places;
}

// Wins count three and draws one, so club 2 and the user both have 6 points, and the user, last in
// the list, is placed first. Clubs 1, 4, 5, 6 and 7 are level on none and show the same: club 7 is
// placed 4th and club 1 8th.
TEST(Ranking, TiesGoToTheClubLaterInTheDivision) {
    Game game = launchedGame();
    game.career.leg = {1, 2, 3, 4, 5, 6, 7, kUserClub};
    game.tm[2].leagueLine = {.wins = 2};
    game.tm[3].leagueLine = {.draws = 1};
    game.atm().leagueLine = {.wins = 1, .draws = 3};
    rankDivision(game);
    EXPECT_THAT(placesOf(game, game.career.leg), ElementsAre(8, 2, 3, 7, 6, 5, 4, 1));
    EXPECT_EQ(game.atm().leagueLine.points, 6);
}

// All clubs are level. Clubs 1 and 4 are listed twice but get one place each, and club 1 is ahead
// of club 2, 5 to 6, by its second entry. The places start from 0 here.
TEST(Ranking, ALadderMayMeetAClubTwice) {
    Game game = launchedGame();
    game.career.leg = {1, 2, 1, 3, 4, 4, 5, 6, 7};
    rankDivision(game);
    EXPECT_THAT(placesOf(game, {1, 2, 3, 4, 5, 6, 7}), ElementsAre(5, 6, 4, 3, 2, 1, 0));
}

TEST(LoadingPass, SettlesTheCupStatusOfTheWeek) {
    using enum CupStatus;
    // Weeks 5 and 8 are cup weeks, with a match for a club still in the cup and a rest for one
    // that is out. The weeks after turn this back into In or Out. Week 23 would fit the same step
    // of three, but is no cup week.
    const std::tuple<int, CupStatus, CupStatus> cases[] = {
        {0, CupMatch, In}, {5, In, CupMatch}, {8, Out, RestWeek}, {9, RestWeek, Out}, {23, CupMatch, In}};
    Game game = newCareer(false);
    for (const auto& [week, before, after] : cases) {
        game.career.week = week;
        game.career.cupMode.cupStatus = before;
        beginWeek(game);
        EXPECT_EQ(game.career.cupMode.cupStatus, after) << "week " << week;
    }
}

TEST(LoadingPass, CountsTheTriesOnTheLadderOnly) {
    // `retry` counts the tries already made, so 1 announces the 2nd. The first try and a league
    // career have no line.
    EXPECT_EQ(retryLine({.retry = 0}), std::nullopt);
    EXPECT_EQ(retryLine({.retry = 1}), "The 2nd try.");
    EXPECT_EQ(retryLine({.retry = 7}), "The 8th try.");
    EXPECT_EQ(retryLine({.challengeMode = false, .retry = 1}), std::nullopt);
}

TEST(LoadingPass, NothingBuildsUpFromPassToPass) {
    Game game = careerAtHub(true);
    game.career.day = 40;
    forEachSquadPlayer(game, [](PlayerRecord&, SquadStats& stats) { stats.appearances = 200; });
    runLoadingPass(game);
    const Game once = game;
    // If the pass built on its own last result instead of the built-in rows, this second run would
    // age and train the players again, and the age below would be off by more than 5.
    runLoadingPass(game);
    EXPECT_EQ(game.ply, once.ply);
    EXPECT_EQ(game.tm, once.tm);

    const PlayerCode code = game.atm().squad[12];
    const PlayerRecord& builtIn = game.database.builtInPlayerRows[code];
    EXPECT_EQ(game.ply[code].profile.age, builtIn.profile.age + 5);
    EXPECT_GT(game.ply[code].abilities[Ability::Accurate], builtIn.abilities[Ability::Accurate]);
    EXPECT_EQ(game.user().profile.age, 25);
    EXPECT_EQ(game.user().abilities[Ability::Accurate], 1);
}

TEST(PlayerTable, ARefreshKeepsOnlyWhatBelongsToTheCareer) {
    Game game = careerAtHub(false);
    // This player is now in no squad, so his Listed state must go. The next one only moves from
    // slot 13 to slot 23 and keeps his.
    const PlayerCode sold = std::exchange(game.atm().squad[12], emptyCode);
    const PlayerCode listed = game.atm().squad[23] = std::exchange(game.atm().squad[13], emptyCode);
    const PlayerCode rival = game.tm[60].squad[0];
    game.ply[sold].profile.scoutState = game.ply[listed].profile.scoutState = ScoutState::Listed;
    game.ply[listed].squadStats->goalTotal = 3;
    game.ply[rival].profile = {.surname = " Other ", .scoutState = ScoutState::Collected};
    game.user().abilities[Ability::Shoot] = 9;
    game.user().profile.position = Position::FL;
    game.user().matchStats.goals = 2;
    refreshPlayerTable(game);

    const PlayerTable& builtIn = game.database.builtInPlayerRows;
    EXPECT_EQ(game.ply[sold], builtIn[sold]);
    EXPECT_EQ(game.ply[listed].profile.scoutState, ScoutState::Listed);
    EXPECT_EQ(game.ply[listed].squadStats->goalTotal, 3);
    EXPECT_EQ(game.ply[rival].profile.surname, builtIn[rival].profile.surname);
    EXPECT_EQ(game.ply[rival].profile.scoutState, ScoutState::Collected);
    EXPECT_EQ(game.user().abilities[Ability::Shoot], 9);
    EXPECT_EQ(game.user().profile.position, Position::FL);
    EXPECT_EQ(game.user().matchStats, MatchStats{});
}

TEST(PlayerTable, SquadsArePackedAndShortElevensMadeUp) {
    constexpr PlayerCode kBlank = 18;
    Game game = launchedGame();
    // Code 18 and the gap are dropped and the rest close up. The user keeps his place even with
    // the surname set below.
    game.atm().squad = {1, kBlank, emptyCode, userCode, 2};
    game.user().profile.surname = " 0 ";
    game.tm[freeTm].squad[3] = 5;
    developAndRate(game);

    const auto overall = [&game](PlayerCode code) { return game.ply[code].profile.overall; };
    Squad expected{1, userCode, 2};
    std::fill(expected.begin() + 3, expected.begin() + kStarters, AICode1);
    EXPECT_EQ(game.atm().squad, expected);
    EXPECT_EQ(game.atm().teamInfo.strength, overall(1) + overall(userCode) + overall(2) + 8 * 29);
    // The pool is packed but gets no fillers in its squad, though its strength counts ten of them.
    EXPECT_EQ(game.tm[freeTm].squad, Squad{5});
    EXPECT_EQ(game.tm[freeTm].teamInfo.strength, overall(5) + 10 * 29);
    EXPECT_THAT((std::array{overall(AICode1), overall(AICode2), overall(AICode3)}), ElementsAre(29, 57, 68));
}

/// A rated world in which no club has any money.
class AiTeams : public testing::Test {
protected:
    AiTeams() {
        for (TeamRecord& club : game.tm) club.teamInfo.money = 0;
    }

    void release(int poolSlot, PlayerCode code, int overall, int value) {
        pool[poolSlot] = code;
        game.ply[code].profile.overall = overall;
        game.ply[code].profile.marketValue = value;
    }

    Game game = careerAtHub(true);
    // Refers into `game`, so it must be declared after it.
    Squad& pool = game.tm[freeTm].squad;
};

TEST_F(AiTeams, AClubWithMoneyReplacesFillersWhoAreOutOfTheirLine) {
    game.ply[1].profile.position = Position::MC;
    game.ply[2].profile.position = Position::DL;
    game.ply[3].profile.position = Position::GK;
    Squad& squad = game.tm[37].squad;
    squad = {AICode2, AICode3, AICode1, 4, 5, AICode1, 6, 7, 8, AICode1, 9, 1, 2, 3};
    const Squad before = squad;
    updateAiTeams(game);
    EXPECT_EQ(squad, before);

    // With money, player 3 (GK) moves from slot 13 to slot 0 and player 2 (DL) from slot 12 to
    // slot 2, and the fillers they displace go to the bench. Player 1 (MC) stays out, and the
    // fillers in slots 5 and 9 keep their places.
    game.tm[37].teamInfo.money = 10;
    updateAiTeams(game);
    EXPECT_EQ(squad, (Squad{3, AICode3, 2, 4, 5, AICode1, 6, 7, 8, AICode1, 9, 1, AICode1, AICode2}));
}

TEST_F(AiTeams, AClubSignsTheFirstFreeAgentsWithinItsReach) {
    TeamRecord& club = game.tm[48];
    club.teamInfo.money = 500;
    club.teamInfo.strength = 640;
    // Player 1 is passed over at a value of 50 where 5, rated the same, is signed at 60; player 2
    // is passed over with a rating of 60 where 3 passes with 59. Signing 3 leaves 200, too little
    // for 4 at 250, and 5 takes it down to 140.
    release(0, 1, 40, 50);
    release(1, 2, 60, 100);
    release(2, 3, 59, 300);
    release(3, 4, 59, 250);
    release(4, 5, 40, 60);
    EXPECT_EQ(updateAiTeams(game), std::nullopt);
    EXPECT_THAT((std::array{club.squad[11], club.squad[12], club.squad[13]}), ElementsAre(3, 5, emptyCode));
    EXPECT_EQ(club.teamInfo.money, 140);
    EXPECT_EQ(pool, (Squad{1, 2, emptyCode, 4}));
    EXPECT_EQ(game.ply[3].profile.scoutState, ScoutState::NotCollected);
    EXPECT_EQ(game.ply[4].profile.scoutState, ScoutState::Collected);
}

TEST_F(AiTeams, OnlyAGoodSigningByABigClubIsNews) {
    // The cases sit on the edges: club 61 makes news and club 60 does not, a rating of 66 does and
    // 65 does not. The signing itself goes through in all three.
    const std::tuple<ClubNumber, int, bool> cases[] = {{61, 66, true}, {60, 66, false}, {70, 65, false}};
    game.ply[1].profile.surname = " Tadwell ";
    for (const auto& [club, overall, isNews] : cases) {
        game.tm[club].teamInfo = {.teamName = "Big Town ", .money = 60, .strength = 900};
        release(0, 1, overall, 60);
        EXPECT_EQ(updateAiTeams(game).value_or(""), isNews ? "Tadwell signed to Big Town ." : "");
        EXPECT_EQ(pool[0], emptyCode);
    }
}

TEST_F(AiTeams, ThePoolNeverSignsFromItself) {
    game.tm[freeTm].teamInfo = {.money = 900, .strength = 900};
    release(0, 1, 40, 60);
    updateAiTeams(game);
    EXPECT_EQ(pool, Squad{1});
    EXPECT_EQ(game.tm[freeTm].teamInfo.money, 900);
}

TEST_F(AiTeams, TheLastListedPlayerWhoQualifiesGetsTheOffer) {
    const PlayerCode inForm = game.atm().squad[2];
    const PlayerCode unproven = game.atm().squad[14];
    game.ply[inForm].squadStats = SquadStats{.appearances = 3, .ratingSum = 29, .goalTotal = 5};
    for (const PlayerCode code : {inForm, unproven, userCode})
        game.ply[code].profile.scoutState = ScoutState::Listed;

    // All three stay listed while the day alone changes. Day 7 picks the player in slot 2, day 6
    // the one in slot 14, and day 8 nobody, which also shows that the seller of day 7 is cleared.
    // The user is not chosen on any of them.
    const std::pair<int, std::optional<PlayerCode>> cases[] = {{7, inForm}, {8, std::nullopt}, {6, unproven}};
    for (const auto& [day, seller] : cases) {
        game.career.day = day;
        updateAiTeams(game);
        EXPECT_EQ(game.career.seller, seller) << "day " << day;
    }
}

TEST_F(AiTeams, SettlesTrainingPointsMarkingAndForeignNames) {
    game.career.day = 26;
    game.user().squadStats = SquadStats{.appearances = 37, .goalTotal = 10, .assistTotal = 6};
    game.tactics.atmTactics.markingOption = 4;
    // The same name at clubs 31 and 30: just the first is respelt, and only in its first half.
    PlayerProfile& abroad = game.playerAt(game.tm[31], 2).profile;
    PlayerProfile& atHome = game.playerAt(game.tm[30], 2).profile;
    abroad.givenName = atHome.givenName = " Ralph-Joseph ";
    updateAiTeams(game);
    EXPECT_EQ(game.career.numUpgradeLimit, 23);
    EXPECT_EQ(game.tactics.atmTactics.markingOption, 0);
    EXPECT_EQ(abroad.givenName, " Ralf-Joseph ");
    EXPECT_EQ(atHome.givenName, " Ralph-Joseph ");
}

}  // namespace
}  // namespace boots
