/*
 * Tests what a finished match does to a career: money, week and day, table, cup, ladder, cards,
 * and the squad's records and condition. play() sets a match up, writes a score into its outcome
 * without playing and applies the result; the tests then compare fields of the Game. The helpers
 * choose the mode, the week and the opponent, and with them whether it is a league, ladder, cup or
 * friendly match. A few smaller functions are called directly, without a match.
 */
#include "season/match_result.h"

#include <gmock/gmock.h>

#include "matchday/pre_match.h"
#include "season/competitions.h"
#include "support/fixtures.h"
#include "support/memory_storage.h"

namespace boots {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr bool kChallenge = true;
constexpr bool kLeague = false;

struct Score {
    PerSide<int> goals;
    PerSide<int> penalties{};
};
constexpr Score kWin{{2, 1}};
constexpr Score kDraw{{2, 2}};
constexpr Score kDefeat{{2, 3}};
constexpr Score kWonOnPenalties{{2, 2}, {5, 4}};
constexpr Score kLostOnPenalties{{2, 2}, {3, 4}};

Game careerInWeek(bool challengeMode, int week) {
    Game game = newCareer(challengeMode);
    game.career.week = week;
    game.matchDay.opponent = game.career.opponentIn(week);
    // The result puts back the eleven saved here, so a test may change the squad after this call.
    saveBest11(game);
    return game;
}

Game friendlyAgainst(ClubNumber club) {
    Game game = careerInWeek(kLeague, 2);
    game.career.isFriendly = true;
    game.career.FriendlyTm = game.matchDay.opponent = club;
    return game;
}

MatchResult play(Game& game, const Score& score, int managerPoint = 0) {
    setUpMatch(game);
    game.matchDay.outcome.score = score.goals;
    game.matchDay.outcome.penScore = score.penalties;
    game.matchDay.outcome.managerPoint = managerPoint;
    MemoryStorage storage;
    return applyMatchResult(game, storage);
}

/// Makes the opponent a side of fillers, but for rated players with these codes from slot 5 on.
void giveOpponent(Game& game, std::initializer_list<PlayerCode> codes) {
    Squad& squad = game.btm().squad = {};
    // Slots 0 to 10 become fillers first and the codes overwrite them from slot 5: five codes end
    // in slot 9 and leave a filler in slot 10.
    std::fill_n(squad.begin(), kStarters, AICode1);
    std::copy(codes.begin(), codes.end(), squad.begin() + 5);
    for (const PlayerCode code : codes) game.ply[code].profile = {.surname = " Quill ", .overall = 60};
    game.ply[AICode1].profile.overall = 35;
}

}  // namespace

// Week 30 is an ordinary step and week 32 a cup one. Anything but a win repeats the ordinary step
// and raises retry to 2, while the cup step moves on to week 33 whatever the score, and a lost tie
// sets cupRound to 0 but leaves cupHonour at 3. The cup step also pays more: 40 against 20 for a
// win, 20 against 10 for a defeat.
TEST(MatchResult, MovesTheLadderAndItsCup) {
    const struct {
        int week;
        Score score;
        const char* message;
        int weekAfter, retry, cupRound, cupHonour, income, opponentGains;
    } cases[] = {
        {30, kWin, "Next", 31, 0, 3, 3, 20, 0},
        {30, kDraw, "Re-match", 30, 2, 3, 3, 20, 50},
        {30, kDefeat, "Re-match", 30, 2, 3, 3, 10, 100},
        {32, kWin, "Go round 5", 33, 0, 4, 4, 40, 0},
        {32, kWonOnPenalties, "Go round 5", 33, 0, 4, 4, 40, 50},
        {32, kLostOnPenalties, "Knocked-out", 33, 0, 0, 3, 30, 50},
        {32, kDefeat, "Knocked-out", 33, 0, 0, 3, 20, 100},
    };
    for (const auto& expected : cases) {
        // The index of the case in the table. This works because `expected` is a reference into
        // the array; the address of a copy would not do.
        SCOPED_TRACE(&expected - cases);
        Game game = careerInWeek(kChallenge, expected.week);
        CareerState& career = game.career;
        career.retry = 1;
        career.cupRecord = career.cupMode.cupHonour = career.cupMode.cupRound = 3;
        game.atm().teamInfo.money = game.btm().teamInfo.money = 0;

        EXPECT_EQ(play(game, expected.score).txtMsg, expected.message);
        EXPECT_EQ(career.week, expected.weekAfter);
        EXPECT_EQ(career.day, 1);
        EXPECT_EQ(career.retry, expected.retry);
        EXPECT_EQ(career.cupMode, (CupMode{expected.cupHonour, CupStatus::CupMatch, expected.cupRound}));
        EXPECT_EQ(career.cupRecord, expected.cupHonour);
        EXPECT_EQ(career.resultIn(expected.week), "2:" + std::to_string(expected.score.goals[Side::B]));
        EXPECT_EQ(game.atm().teamInfo.money, expected.income);
        EXPECT_EQ(game.btm().teamInfo.money, expected.opponentGains);
    }
}

TEST(MatchResult, MovesTheLeagueCupAndLeavesTheTableAlone) {
    const struct {
        int roundsWon;
        Score score;
        const char* message;
        bool through;
    } cases[] = {
        {0, kWin, "Go Round 2", true},           {2, kWonOnPenalties, "Go Round 4", true},
        {3, kWin, "Go Quarter", true},           {4, kWin, "Go Semi", true},
        {5, kWin, "Go Finals.", true},           {6, kWin, "Champion!", true},
        {1, kLostOnPenalties, "End Cup", false}, {1, kDefeat, "Knocked-out", false},
    };
    for (const auto& [roundsWon, score, message, through] : cases) {
        SCOPED_TRACE(message);
        // Cup weeks come every third week from week 2: the first round in week 2, the one after
        // six wins in week 20.
        Game game = careerInWeek(kLeague, 3 * roundsWon + 2);
        game.career.cupMode.cupRound = roundsWon;
        game.career.day = 39;

        EXPECT_EQ(play(game, score).txtMsg, message);
        EXPECT_EQ(game.career.cupMode.knockedOut(), !through);
        // Counts the rounds won, so a defeat leaves it where it was, unlike on the ladder.
        EXPECT_EQ(game.career.cupMode.cupRound, through ? roundsWon + 1 : roundsWon);
        EXPECT_EQ(game.career.week, 3 * roundsWon + 3);
        EXPECT_EQ(game.career.income, through ? 30 : 20);
        for (const ClubNumber club : game.career.leg) EXPECT_EQ(game.tm[club].leagueLine, LeagueLine{});
    }
}

TEST(MatchResult, ALeagueWeekGivesEveryClubOneMatch) {
    const std::tuple<Score, LeagueLine, LeagueLine, int> cases[] = {
        {kWin, {.wins = 1}, {.losses = 1}, 20},
        {kDraw, {.draws = 1}, {.draws = 1}, 20},
        {kDefeat, {.losses = 1}, {.wins = 1}, 10},
    };
    for (const auto& [score, ours, theirs, income] : cases) {
        Game game = careerInWeek(kLeague, 3);
        EXPECT_EQ(play(game, score).txtMsg, "Next");
        EXPECT_EQ(game.atm().leagueLine, ours);
        EXPECT_EQ(game.btm().leagueLine, theirs);
        EXPECT_EQ(game.career.income, income);
        // A sum of 0 would mean a club left out of the week, and 2 a club that played twice, as
        // the user and his opponent would if their match were simulated as well.
        for (const ClubNumber club : game.career.leg) {
            const LeagueLine& line = game.tm[club].leagueLine;
            EXPECT_EQ(line.wins + line.draws + line.losses, 1) << club;
        }
    }
}

TEST(SimulatedResult, EqualClubsAlwaysDrawAndAFarStrongerOneAlwaysWins) {
    Random random(7);
    TeamRecord weak, equal, strong;
    strong.teamInfo.strength = 101;
    // Each round gives the weak club one draw and two defeats, with the strong club named second
    // and then first, so the order of the arguments must not matter. After 100 rounds that is 100
    // draws and 200 defeats, and 70 in money a round.
    for (int round = 0; round < 100; ++round) {
        simulatedResult(weak, equal, random);
        simulatedResult(weak, strong, random);
        simulatedResult(strong, weak, random);
    }
    EXPECT_EQ(weak.leagueLine, (LeagueLine{.draws = 100, .losses = 200}));
    EXPECT_EQ(weak.teamInfo.money, 100 * 70);
    EXPECT_EQ(strong.teamInfo.money, 200 * 100);
}

TEST(MatchResult, AFriendlyPaysAndTakesADayButNoWeek) {
    const std::tuple<ClubNumber, Score, int, bool> cases[] = {
        {80, kWin, 140, true}, {77, kWin, 140, false}, {80, kDraw, 50, false}, {80, kDefeat, 10, false}};
    for (const auto& [club, score, income, unlocks] : cases) {
        Game game = friendlyAgainst(club);
        game.btm().teamInfo.strength = 650;
        game.atm().teamInfo.money = 0;
        // Set in every case, so that the opponent and the score alone decide whether club 80 comes
        // on the market: it takes a win, and against club 80 itself.
        game.career.tempunlockClassic = true;

        play(game, score);
        EXPECT_EQ(game.atm().teamInfo.money, income);
        EXPECT_EQ(game.career.isOnMarket(80), unlocks);
        EXPECT_EQ(game.career.day, 1);
        EXPECT_EQ(game.career.week, 2);
        EXPECT_EQ(game.career.cupMode, CupMode{});
        EXPECT_EQ(game.career.resultIn(2), "");
    }
}

TEST(MatchResult, ManagerPointsWeighTheOpponentAndOnlyTheBestAreKept) {
    // Two points come to 300 against a side 50 stronger, 150 against an equal one and 100 against
    // one 50 weaker; at 60 weaker it is still 100, so the reduction has a floor. The last case
    // scores below the stored 70, which stays.
    const std::array<int, 3> cases[] = {{2, 50, 300}, {2, 0, 150}, {2, -50, 100}, {2, -60, 100}, {-1, 0, 70}};
    for (const auto& [scored, strongerBy, best] : cases) {
        Game game = careerInWeek(kChallenge, 0);
        game.atm().teamInfo.strength = 600;
        game.btm().teamInfo.strength = 600 + strongerBy;
        game.btm().teamInfo.bestManagerPoint = 70;
        play(game, kWin, scored);
        EXPECT_EQ(game.btm().teamInfo.bestManagerPoint, best) << strongerBy;
    }
}

TEST(NewCards, ComeFromTheEndOfTheBeatenSquadUntilNoneIsLeft) {
    Game game = friendlyAgainst(3);
    giveOpponent(game, {501, 502, 503, 504, 505});
    const Squad squad = game.btm().squad;

    // The five rated players fill slots 5 to 9. A defeat brings no card, a draw one and a win up
    // to three, taken from the back, so 505 goes first, then 504 to 502, then 501 alone. The
    // filler in slot 10 is passed over.
    play(game, kDefeat);
    EXPECT_THAT(game.career.AddtoScout, IsEmpty());
    play(game, kDraw);
    EXPECT_THAT(game.career.AddtoScout, ElementsAre(505));
    play(game, kWin);
    EXPECT_THAT(game.career.AddtoScout, ElementsAre(504, 503, 502));
    // The next result settles the card before it: 505 is Collected by now, while 504 is still new.
    EXPECT_EQ(game.ply[505].profile.scoutState, ScoutState::Collected);
    EXPECT_EQ(game.ply[504].profile.scoutState, ScoutState::NewCard);
    play(game, kWin);
    EXPECT_THAT(game.career.AddtoScout, ElementsAre(501));
    play(game, kWin);
    EXPECT_THAT(game.career.AddtoScout, IsEmpty());
    EXPECT_EQ(game.btm().squad, squad);
}

TEST(NewCards, ACompetitiveDrawEarnsThemOnlyOnPenalties) {
    for (const auto& [score, cards] : {std::pair{kDraw, 0}, {kLostOnPenalties, 0}, {kWonOnPenalties, 3}}) {
        // A score without penalties is played in league week 0 and one with them in cup week 2.
        Game game = careerInWeek(kLeague, score.penalties == kDraw.penalties ? 0 : 2);
        giveOpponent(game, {501, 502, 503, 504});
        play(game, score);
        EXPECT_EQ(game.career.numCards(), cards);
    }
}

TEST(MatchResult, TheSquadRestsAndIsCreditedAsItPlayedBeforeTheBestElevenReturns) {
    const struct {
        Game game;
        int extraRest;
        bool counts;
    } cases[] = {{careerInWeek(kLeague, 0), 0, true},
                 {careerInWeek(kChallenge, 0), 0, false},
                 {friendlyAgainst(3), 10, true}};
    // Copied by value, since play() changes the game and the cases are const.
    for (auto [game, extraRest, counts] : cases) {
        const Squad best = game.atm().squad;
        // The man of slot 11 plays and the man of slot 10 drops to the bench, yet both are
        // credited, the second with a pass to his name. The third did nothing and gets no
        // appearance.
        std::swap(game.atm().squad[10], game.atm().squad[11]);
        PlayerRecord& cameOn = game.ply[best[11]];
        PlayerRecord& wentOff = game.ply[best[10]];
        PlayerRecord& unused = game.ply[best[12]];
        cameOn.matchStats = {.matchRating = 8, .goals = 2, .assists = 1, .matchStamina = 40.5};
        wentOff.matchStats = {.matchRating = 6, .passes = 1, .matchStamina = 20};
        unused.matchStats = {.matchRating = 5, .matchStamina = 90};
        for (PlayerRecord* player : {&cameOn, &wentOff, &unused}) player->abilities[Ability::Mentality] = 4;

        play(game, kDefeat);
        SquadStats scorer{.appearances = 1, .ratingSum = 13, .goalTotal = 2, .assistTotal = 1};
        if (!counts) scorer = {};
        // From 40.5 the player who finished the match recovers 22, and those on the bench get 34,
        // from 20 to 54 and from 90 to 124. A friendly adds 10 more for each.
        scorer.condition = 62.5 + extraRest;
        EXPECT_EQ(cameOn.squadStats, scorer);
        EXPECT_EQ(wentOff.squadStats->condition, 54 + extraRest);
        EXPECT_EQ(wentOff.squadStats->appearances, counts ? 1 : 0);
        EXPECT_EQ(unused.squadStats, SquadStats{.condition = 124.0 + extraRest});
        // Empty slots in the squad must not write to the record that emptyCode leads to.
        EXPECT_EQ(game.ply[emptyCode], testDatabase().builtInPlayerRows[emptyCode]);
        EXPECT_EQ(game.atm().squad, best);
    }
}

TEST(MatchResult, OffersTheSeasonsEndOnlyAfterTheLastWeekWithNoCardsWaiting) {
    // A new CareerState is a ladder career, which is why the last week alone is not enough. After
    // that each step changes one condition.
    CareerState career;
    career.week = seasonLength;
    EXPECT_FALSE(mayEndSeasonAtOnce(career));
    career.challengeMode = false;
    EXPECT_TRUE(mayEndSeasonAtOnce(career));
    career.AddtoScout = {7};
    EXPECT_FALSE(mayEndSeasonAtOnce(career));
    career.AddtoScout.clear();
    --career.week;
    EXPECT_FALSE(mayEndSeasonAtOnce(career));
}

TEST(MatchResult, ScorerListsLoseTheirLastCommaAndNothingElse) {
    // The comma between two scorers must stay, and the one at the end must go together with its
    // blank.
    EXPECT_EQ(scorerList("J.Marlow(4'), R.Quill(64'), "), "J.Marlow(4'), R.Quill(64')");
    EXPECT_EQ(scorerList(""), "");
}

}  // namespace boots
