/*
 * Checks the parts of the match engine that place and move players, drain their stamina and choose
 * side B's tactic. A test changes the trial before the Scenario is built when it is about the
 * start of a match, and otherwise mostly sets the state of a built match. It then calls one engine
 * step, such as chasebal or positioning, and reads the result from the same match, so values set
 * earlier in a test still count in its later calls.
 */
#include "scenario.h"

namespace boots {

TEST(MatchStart, ThePaceFallsOnlyAboveEachBand) {
    const std::pair<int, double> cases[] = {
        {500, 2.26}, {501, 2.19}, {1100, 2.07}, {1500, 1.97}, {1501, 1.92}};
    for (const auto& [strength, pace] : cases) {
        Trial trial = evenTrial();
        // The pace follows both strengths together, so the two are made to add up to the one in
        // the table: 501 gives 251 and 250.
        trial.clubs[Side::A].teamInfo.strength = strength - 250;
        trial.clubs[Side::B].teamInfo.strength = 250;
        EXPECT_EQ(Scenario(trial).match.avgSpd, pace) << strength;
    }
}

TEST(MatchStart, LinesUpForTheHomeSideAndResetsTheStatistics) {
    Trial trial = evenTrial();
    trial.homeaway = false;
    trial.clubs[Side::A].squad[11] = 30;
    // Player 30 sits at squad index 11 and is number 12 below, as indexes count from 0 and numbers
    // from 1. His condition of 90 becomes his stamina.
    trial.ply[30].squadStats = SquadStats{.condition = 90};
    trial.player(Side::A, 3).squadStats = SquadStats{.condition = 63};
    // None of this may survive the start: number 4 of side B is expected with blank statistics.
    trial.player(Side::B, 3).matchStats = {.goals = 2, .matchStamina = 5};
    trial.player(Side::B, 9).profile.overall = 62;
    Scenario s(trial);

    EXPECT_TRUE(s.b.figures[4] == (Point{-45, -5}) || s.b.figures[5] == (Point{-45, -5}));
    EXPECT_EQ(s.b.figures[8], (Point{220, 200}));
    EXPECT_EQ(s.a.figures[10], (Point{-120, -180}));
    EXPECT_FALSE(s.match.contol);
    EXPECT_EQ(s.stats(Side::A, 4), (MatchStats{.failRunning = 1, .matchStamina = 63}));
    EXPECT_EQ(s.stats(Side::A, 12), (MatchStats{.matchStamina = 90}));
    EXPECT_EQ(s.stats(Side::B, 4), MatchStats{});
    EXPECT_EQ(s.b.NameAby[10], NameBadge::Star);
    EXPECT_EQ(s.b.NameAby[11], NameBadge::None);
}

TEST(Chasing, TiesGoToTheLowerNumberAndLeaveTheActingSideAlone) {
    Scenario s;
    s.putBall({0, 100});
    // He is 20.9 from the ball along y and number 7 is 20, yet that counts as a tie, so the lower
    // number chases.
    s.a.figures[6] = {-3, 120.9};
    s.a.figures[7] = {-3, 80};
    s.b.figures[9] = {3, 120};
    s.match.facing = Side::B;
    s.match.clos = 2;
    chasebal(s.match);
    EXPECT_EQ(s.a.chaser, 6);
    EXPECT_EQ(s.match.facing, Side::B);
    EXPECT_EQ(s.match.clos, 2);
}

TEST(Chasing, AChaserOnHisAimGetsBothChangesOfPace) {
    for (const Side side : kSides) {
        Scenario s;
        s.putBall({0, 100});
        // One unit short of the ball in his own side's direction. The expected pace is the same
        // for both sides, so it is measured along that direction and not along the pitch's x.
        s.match.teams[side].figures[6] = {-1.0 * direction(side), 100};
        chasebal(s.match);
        EXPECT_NEAR(s.match.teams[side].pace, -0.6 * 2.07 * (0.2 + 4.0 / 55), 1e-9);
    }
}

TEST(Chasing, AKeeperWaitsForAnOpponentsBallButNotForEver) {
    // The limit lies between these: at 89 quiet ticks the keeper still holds back, at 90 he goes
    // for the ball although side B has it.
    for (const int quietTicks : {89, 90}) {
        Scenario s;
        s.putBall({-420, 0});
        s.match.contol = Side::B;
        s.match.quietTicks = quietTicks;
        chasebal(s.match);
        EXPECT_EQ(s.a.pace > 0, quietTicks == 90);
    }
}

TEST(Positioning, RoleRunsAreMirroredForSideB) {
    for (const Side side : kSides) {
        Scenario s;
        s.match.clock = 1;
        // The ball is mirrored but the expected offsets are not, because tactRand is kept in each
        // side's own view, with forward positive.
        s.putBall(Point{340, 210} * direction(side));
        s.match.situation.fldlr = direction(side);
        positioning(s.match);
        const Eleven<Point>& offsets = s.match.teams[side].tactRand;
        const Eleven<Point> expected{
            {{{}, {}, {}, {}, {150, 0}, {225, 0}, {}, {245, 284}, {}, {180, 150}, {180, 0}}}};
        for (int number = 1; number <= kStarters; ++number)
            EXPECT_EQ(offsets[number], expected[number]) << number;
    }
}

TEST(Positioning, ArrowsAndMarkingMoveAPlayerFromHisAnchor) {
    Scenario s;
    s.match.clock = 1;
    s.match.facing = Side::B;
    s.trial.tactics.atmTactics = {.arrowPreset = ArrowPreset::AllAttacks, .markingOption = 1};
    s.a.figures[4] = {-350, -140};
    positioning(s.match);
    EXPECT_EQ(s.a.figures[4].x, -350) << "a full back ignores his attack arrow while defending";
    // One tick of movement, 2.07 times 1.83, takes him about 3.8 forward from -250.
    EXPECT_DOUBLE_EQ(s.a.figures[6].x, -250 + 2.07 * (1 + 5 / 6.0));
    EXPECT_GT(s.a.figures[2].x, -350) << "he goes to the forward that he marks";
    EXPECT_EQ(s.a.figures[3].x, -350);
}

TEST(Positioning, TheTrapPushesTheBackLineUpUntilTheBallIsFarUpfield) {
    Scenario s;
    s.match.clock = 1;
    s.engine.toggleOffsideTrap();
    positioning(s.match);
    EXPECT_EQ(s.a.tactRand[5].x, 187.5);
    EXPECT_EQ(s.a.tactRand[6].x, 0);
    // With the ball this far up, the next call to positioning ends the trap by itself, without
    // another toggle.
    s.putBall({200, 0});
    positioning(s.match);
    EXPECT_FALSE(s.match.isCallOffside);
}

TEST(Positioning, AHeldPlayerStaysOnThePitch) {
    Scenario s(evenTrial(1));
    s.a.stander = 2;
    s.match.standerTime = 99;
    // Enough ticks to show that he stops at -448 and is not carried on past it.
    for (int tick = 0; tick < 1000; ++tick) positioning(s.match);
    EXPECT_EQ(s.a.figures[2].x, -448);
}

TEST(Positioning, StrongMindsRiseLateInAMatchThatCanBeSaved) {
    Scenario s(evenTrial(9));
    s.match.clock = 2250;
    s.match.clok = 68;
    // Side A, now behind, gets the boost, and side B, ahead, is marked as spent.
    s.b.score = 2;
    positioning(s.match);
    EXPECT_EQ(s.a.NameAby[7], NameBadge::Boost);
    EXPECT_EQ(s.b.NameAby[7], NameBadge::Spent);
}

TEST(Keepers, NarrowTheAngleAndDiveAtShots) {
    Scenario s;
    s.putBall({-300, 220});
    s.match.situation.fldlr = 1;
    // Many ticks, since the keeper moves a little in each and the test is about where he settles.
    for (int tick = 0; tick < 200; ++tick) keeper(s.match);
    EXPECT_NEAR(s.a.figures[kKeeper].y, 80.4, 0.45);

    s.match.shting = true;
    s.match.kepjump = 80;
    s.putBall({300, 0});
    keeper(s.match);
    EXPECT_EQ(s.b.figures[kKeeper].y, 0) << "a ball with no path gives nothing to dive at";
    // Only now does the shot have a path. In one tick the keeper covers 2.07 times 1.93, about 4,
    // towards its y of 40.
    s.match.tar = {500, 40};
    keeper(s.match);
    EXPECT_NEAR(s.b.figures[kKeeper].y, 2.07 * (5 / 6.0 + 1.5 - 0.4), 1e-9);
}

TEST(Stamina, DrainsByEffortAndOnlyAStrongSideBRecovers) {
    // The strengths are side B's. Both players lose 3 from 50; at 699 and 701 side B gets 0.6
    // back, but not at 480 or at exactly 700.
    const std::pair<int, double> cases[] = {{480, 47}, {699, 47.6}, {700, 47}, {701, 47.6}};
    for (const auto& [strength, left] : cases) {
        Scenario s(evenTrial(6));
        s.trial.clubs[Side::B].teamInfo.strength = strength;
        s.match.btactArow = {};
        s.stats(Side::A, 5) = s.stats(Side::B, 5) = {
            .shots = 3, .passes = 10, .tackles = 2, .clearances = 1, .matchStamina = 50};
        playerstat(s.match);
        EXPECT_EQ(s.stats(Side::A, 5).matchStamina, 47);
        EXPECT_DOUBLE_EQ(s.stats(Side::B, 5).matchStamina, left) << strength;
    }
}

TEST(OpponentTactic, FollowsScoreStrengthAndMinute) {
    using enum OpponentTactic;
    // The lead is side B's, and rows stand in pairs around a limit: one goal down at minute 60, B
    // stays Balanced when 50 weaker but turns to Counter when 49 weaker.
    const struct {
        int lead, strengthA, strengthB, minute;
        OpponentTactic tactic;
    } cases[] = {{-1, 500, 450, 60, Balanced}, {-1, 500, 451, 60, Counter}, {-1, 600, 600, 80, Attack},
                 {0, 500, 500, 0, Balanced},   {0, 701, 600, 60, Defend},   {0, 700, 600, 75, Balanced},
                 {0, 650, 600, 76, Defend},    {0, 600, 600, 60, Middle},   {0, 500, 600, 60, Wings},
                 {2, 600, 701, 60, BoxToBox},  {2, 600, 701, 80, Balanced}, {3, 900, 800, 80, Balanced}};
    Scenario s;
    s.a.score = 1;
    for (const auto& each : cases) {
        s.b.score = 1 + each.lead;
        s.trial.clubs[Side::A].teamInfo.strength = each.strengthA;
        s.trial.clubs[Side::B].teamInfo.strength = each.strengthB;
        s.match.clok = each.minute;
        btmTactics(s.match);
        EXPECT_EQ(s.match.bTactic, each.tactic) << &each - cases;
    }
    // The last row still holds here, with side B three goals ahead at minute 80. Its offside count
    // of 2 is what is new, and it sends number 9 back but not number 8.
    s.b.offsidecount = 2;
    btmTactics(s.match);
    EXPECT_TRUE(s.match.btactArow[9].defend && !s.match.btactArow[8].defend);
}

}  // namespace boots
