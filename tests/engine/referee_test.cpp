/*
 * Arranges a position by writing straight into the match state, plays it on and checks what the
 * end of a half, goals, balls out of play and fouls do to clock, score, credits and figures. The
 * frame that notices an event opens a banner, and the banner carries out the consequences at its
 * own fixed frames, so the tests look just before and at such a frame. playToBannerFrame() only
 * goes forwards, so checks must follow frame order. Side A attacks towards positive x, and the
 * goal lines are at 450 and -450.
 */
#include "base/text.h"
#include "scenario.h"

namespace boots {
namespace {

void scoreGoal(Scenario& s, Side side) {
    s.putBall({455.0 * direction(side), 0});
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(s.play().sounds[Sound::sndGoal]);
}

}  // namespace

// Calls rule() once on a ball at rest, so a row tests one decision without a frame being played.
// At minute 56 of the first half a ball at x = 20 keeps play going and one at 19 ends it, so the
// edge of the band lies between them. The last row has the ball at 455, beyond the goal line,
// where even minute 125 must not end the half.
TEST(Periods, EndInAWideningBandAboutTheHalfwayLine) {
    const struct {
        Period period;
        int minute;
        double x;
        const char* text;
        bool ends;
    } cases[] = {
        {Period::FirstHalf, 9, 0, "09:00", false},         {Period::FirstHalf, 45, 0, "Ex-time", false},
        {Period::FirstHalf, 56, 20, "Ex-time", false},     {Period::FirstHalf, 56, 19, "Ex-time", true},
        {Period::SecondHalf, 90, 0, "90:00", false},       {Period::SecondHalf, 102, -39, "Ex-time", true},
        {Period::SecondHalfOver, 120, 0, "120:00", false}, {Period::SecondHalfOver, 121, 0, "Ex-time", true},
        {Period::SecondHalf, 125, 455, "Ex-time", false}};
    for (const auto& each : cases) {
        Scenario s;
        s.match.is2ndhalf = each.period;
        s.setMinute(each.minute);
        s.putBall({each.x, 0});
        rule(s.match);
        EXPECT_EQ(s.engine.clockText(), each.text);
        EXPECT_EQ(s.match.is2ndhalf != each.period, each.ends) << each.minute;
    }
}

TEST(Periods, HalfTimeWaitsForRunningPlayAndThenTurnsThePage) {
    Scenario s;
    s.setMinute(60);
    // A stopped clock holds back the whistle even at minute 60; resume() restarts play and the
    // next frame blows.
    s.match.isTimetick = false;
    rule(s.match);
    EXPECT_EQ(s.match.is2ndhalf, Period::FirstHalf);
    s.engine.resume();
    EXPECT_TRUE(s.play().sounds[Sound::sndWhistle2]);
    EXPECT_EQ(s.playToBannerFrame(293).page, MatchPage::HalfTime);
    s.play(10);
    // Back from 60 to 45: added time is not carried into the second half.
    EXPECT_EQ(s.match.clock, 45 * tmpClokSpd);
    EXPECT_EQ(s.match.kickoffSide, Side::B);
}

TEST(Goals, AreCountedByTheBannerWhichRestartsWithNothingLeftOver) {
    Scenario s;
    s.setMinute(70);
    s.match.shter = {Side::A, s.match.code(Side::A, 10)};
    s.match.paser = Credit{Side::A, s.match.code(Side::A, 7)};
    scoreGoal(s, Side::A);
    // Raised after the goal was noticed, so that the banner's restart must be what clears them.
    s.a.isFreezed = s.match.shting = s.match.isOffside = true;
    EXPECT_EQ(s.match.anim.txtScorer, isolated("A. No10") + " scored!!");
    EXPECT_EQ(s.a.textScoreboard, isolated("A.No10") + "(70'), ");
    EXPECT_EQ(s.stats(Side::A, 7).assists, 1);
    EXPECT_EQ(s.match.managerPoint, 2);
    // The score waits for the banner: still 0 at frame 103, 1 by frame 127.
    s.playToBannerFrame(103);
    EXPECT_EQ(s.a.score, 0);
    s.playToBannerFrame(127);
    EXPECT_EQ(s.a.score, 1);
    EXPECT_TRUE(s.match.isTimetick);
    EXPECT_EQ(s.match.contol, Side::B);
    EXPECT_FALSE(s.a.isFreezed || s.match.shting || s.match.isOffside);
}

// With no kick recorded the goal falls to B's lastOnBall, number 8, and the paser left over from A
// earns no assist.
TEST(Goals, AreNeverCreditedToTheSideThatConcededThem) {
    Scenario s;
    s.b.lastOnBall = s.match.code(Side::B, 8);
    s.match.paser = Credit{Side::A, s.match.code(Side::A, 7)};
    scoreGoal(s, Side::B);
    EXPECT_EQ(s.stats(Side::B, 8).goals, 1);
    EXPECT_EQ(s.stats(Side::A, 7).assists, 0);
    EXPECT_EQ(s.match.managerPoint, -1);
}

// Scorer and shot count follow the kick recorded in flight. If the kicker's own side gains the
// goal it is his, and a kick not yet counted as a shot becomes one: A starts with one shot, so a
// scoring pass makes two. If the other side gains it, it is an own goal, credited to their last
// shooter (A's number 11) or else to their lastOnBall (B's number 9), and it adds no shot.
TEST(Goals, AreTheShotOfTheManWhoseKickWentInUnlessTheOtherSideKickedIt) {
    using Kick = Scenario::Kick;
    const struct {
        const char* name;
        Side kickers;
        int kicker;
        Kick kick;
        Side scorers;
        int scorer;
        int shots;       ///< the scorers', after the goal
        int runsOn = 0;  ///< a team-mate of the kicker who runs onto the ball on its way and lets it run on
    } cases[] = {
        {"a pass", Side::A, 8, Kick::Pass, Side::A, 8, 2},
        {"a pass that a team-mate lets run on", Side::A, 8, Kick::Pass, Side::A, 8, 2, 10},
        {"a shot", Side::A, 8, Kick::Shot, Side::A, 8, 2},
        {"a clearance", Side::B, 3, Kick::Other, Side::B, 3, 1},
        {"their keeper's parry", Side::B, kKeeper, Kick::Other, Side::A, 11, 1},
        {"our pass back", Side::A, 4, Kick::Pass, Side::B, 9, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Scenario s;
        s.match.shter = {Side::A, s.match.code(Side::A, 11)};
        s.stats(Side::A, 11).shots = s.a.shtboard = 1;
        s.match.paser = Credit{Side::A, s.match.code(Side::A, 7)};
        s.b.lastOnBall = s.match.code(Side::B, 9);
        s.kick(each.kickers, each.kicker, {0, 0}, {0, 0}, each.kick);
        if (each.runsOn != 0) {
            s.match.tar = {300, 20};
            s.match.contol = each.kickers;
            s.match.teams[each.kickers].figures[each.runsOn] = s.match.bal = {150, 10};
            s.play();
            ASSERT_EQ(s.match.quietTicks, 0) << "he has run onto the ball";
            ASSERT_EQ(s.match.tar, (Point{300, 20})) << "and let it run on";
        }
        s.match.bal = {455.0 * direction(each.scorers), 0};
        s.play();
        ASSERT_TRUE(s.match.anim.showsGoal());
        const bool isOwnGoal = each.kickers != each.scorers;
        EXPECT_EQ(s.match.anim.scorer, s.match.code(each.scorers, each.scorer));
        EXPECT_EQ(s.stats(each.scorers, each.scorer).goals, 1);
        EXPECT_EQ(s.match.teams[each.scorers].shtboard, each.shots);
        // ownGoals is kept by the side that gains the goal, not by the side that put it in.
        EXPECT_EQ(s.match.teams[each.scorers].ownGoals, isOwnGoal ? 1 : 0);
        EXPECT_EQ(s.stats(each.kickers, each.kicker).passes, each.kick == Kick::Pass && isOwnGoal ? 1 : 0)
            << "a pass that goes in for its own side is a shot instead";
        EXPECT_EQ(s.stats(Side::A, 7).assists, each.scorers == Side::A ? 1 : 0);
    }
}

// A substitution swaps squad slots, and the goal must not follow a code to the bench.
TEST(Goals, AnOwnGoalGoesToTheFirstOfTheScorersMenWhoIsStillOnThePitch) {
    const struct {
        const char* name;
        std::vector<int> takenOff;
        int scorer;
    } cases[] = {
        {"the last shooter taken off", {11}, 6},
        {"the last man on the ball taken off too", {11, 6}, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Scenario s;
        Squad& squad = s.trial.clubs[Side::A].squad;
        // Taken before the swap, because afterwards number 11 stands for the man from the bench.
        const PlayerCode shooter = s.match.code(Side::A, 11);
        s.match.shter = {Side::A, shooter};
        s.a.lastOnBall = s.match.code(Side::A, 6);
        PlayerCode bench = 30;  // beyond both elevens
        for (const int number : each.takenOff) squad[number - 1] = bench++;
        s.a.figures[3] = {440, 10};  // nearest their goal
        s.kick(Side::B, kKeeper, {0, 0}, {0, 0});
        s.match.bal = {455, 0};
        s.play();
        ASSERT_TRUE(s.match.anim.showsGoal());
        EXPECT_EQ(s.match.anim.scorer, s.match.code(Side::A, each.scorer));
        EXPECT_EQ(s.stats(Side::A, each.scorer).goals, 1);
        EXPECT_EQ(s.match.ply[shooter].matchStats.goals, 0);
        EXPECT_EQ(s.a.ownGoals, 1);
    }
}

TEST(Banner, HoldsWhileTheLiveScreenIsAway) {
    Scenario s;
    scoreGoal(s, Side::A);
    s.playToBannerFrame(60);
    s.engine.suspend();
    s.play(200);
    s.engine.resume();
    EXPECT_EQ(s.match.anim.currentFrame(), 60);
    EXPECT_FALSE(s.match.isTimetick);
    s.playToBannerFrame(127);
    EXPECT_EQ(s.a.score, 1);
    EXPECT_TRUE(s.match.isTimetick);
}

TEST(Banner, GivingUpCountsAnAnnouncedGoalOnce) {
    // Whichever of these frames giveUp() comes at, the goal must end up counted exactly once, and
    // 200 further frames must not add it again.
    for (const int frame : {128, 191, 192, 232}) {
        Scenario s;
        scoreGoal(s, Side::B);
        s.playToBannerFrame(frame);
        s.engine.giveUp();
        s.play(200);
        EXPECT_EQ(s.b.score, 1) << frame;
        EXPECT_FALSE(s.match.isTimetick);
    }
}

TEST(SetPieces, ABallThatWentWideStaysOutAndTheBestPasserTakesTheCorner) {
    Scenario s;
    // Slots count from 0 and figures from 1, so these are numbers 2 and 7. Number 2 passes better,
    // 10 against 8, yet number 7 is expected at the flag: the choice does not span the whole side.
    s.trial.player(Side::A, 1).abilities[Ability::Pass] = 10;
    s.trial.player(Side::A, 6).abilities[Ability::Pass] = 8;
    s.match.cornerLstTouch = Side::B;
    s.match.bal = {452, 56};
    s.match.tar = {500, 51};
    s.play();
    s.playToBannerFrame(536);
    // One frame before the corner is set the ball still has its target behind the goal line; the
    // next frame moves ball and taker.
    EXPECT_EQ(s.match.tar, (Point{500, 51}));
    s.play();
    EXPECT_EQ(s.match.bal, (Point{450, 300}));
    EXPECT_EQ(s.a.figures[7], (Point{495, 300}));
    s.play();
    EXPECT_TRUE(s.match.isTimetick);
    EXPECT_FALSE(s.a.isFreezed || s.b.isFreezed);
}

TEST(SetPieces, TheDefendersStandTenYardsOffACornerBallOnThePitchSide) {
    for (const Side side : kSides) {
        Scenario s;
        const double forward = direction(side);
        TeamState& defenders = s.match.teams[other(side)];
        s.match.cornerLstTouch = other(side);
        s.match.bal = {452 * forward, 56};
        s.match.tar = {500 * forward, 51};
        s.play();
        ASSERT_EQ(s.match.anim.section(), BannerSection::corner);
        // Frozen where they stood as the ball went out: the kick would meet the first at once.
        defenders.figures[4] = {455 * forward, 300};  // on the flag
        defenders.figures[5] = {420 * forward, 260};  // 50 from it
        defenders.figures[6] = {300 * forward, 300};  // ten yards off already
        defenders.figures[7] = {450 * forward, 240};  // on the goal line, 60 in from the flag
        s.playToBannerFrame(537);
        ASSERT_EQ(s.match.bal, (Point{450 * forward, 300}));
        // He stood 5 outside the flag, so stretching his own offset would push him further off the
        // pitch; he goes 150 infield instead.
        EXPECT_TRUE(isAt(defenders.figures[4], {300 * forward, 300}));
        // His offset from the ball, 30 by 40 and so 50 long, is stretched three times to 90 by
        // 120, which is 150 in the same direction.
        EXPECT_TRUE(isAt(defenders.figures[5], {(450 - 90) * forward, 300 - 120}));
        EXPECT_EQ(defenders.figures[6], (Point{300 * forward, 300}));
        EXPECT_TRUE(isAt(defenders.figures[7], {450 * forward, 150}));
    }
}

TEST(SetPieces, ABallDrivenOutBeforeAnyTouchIsAGoalKick) {
    Scenario s;
    // The test records no last touch, and the outcome must then be a goal kick, not a corner.
    s.putBall({460, -120});
    s.a.figures[10].x = 230;
    s.play();
    ASSERT_EQ(s.match.anim.section(), BannerSection::goalKick);
    s.playToBannerFrame(614);
    EXPECT_EQ(s.match.bal, (Point{400, -100}));
    EXPECT_EQ(s.b.figures[kKeeper], (Point{430, -100}));
    EXPECT_EQ(s.a.figures[10].x, -110);
    EXPECT_TRUE(s.a.isFreezed && !s.b.isFreezed);
}

TEST(SetPieces, ASlowRestartThatCrossesTheHalfwayLineLeavesOneSideFree) {
    Scenario s;
    s.match.isOffside = true;
    s.match.bal = {-20, -100};
    s.match.tar = {60, -100};
    s.play();
    // Exactly one side is frozen both before and after the ball crosses x = 0; the two swap over,
    // so play cannot lock with both held.
    EXPECT_TRUE(s.b.isFreezed && !s.a.isFreezed);
    s.play(5);
    EXPECT_TRUE(s.a.isFreezed && !s.b.isFreezed);
}

TEST(SetPieces, OnlySideAIsFouledByAnEqualAndThenFacesAWall) {
    for (const Side side : kSides) {
        Scenario s;
        const int forward = direction(side);
        s.giveBall(side, 10, {200.0 * forward, 0});
        s.match.teams[other(side)].chaser = 6;
        s.match.teams[other(side)].figures[6] = {200.0 * forward, 5};
        s.match.situation.fldlr = -1;
        s.match.clock = 70;
        bodybalance(s.match);
        ASSERT_EQ(s.match.anim.holdsPlay(), side == Side::A);
        if (side == Side::B) continue;
        s.playToBannerFrame(691);
        // giveBall() stood the fouled man 5 behind the ball, at 195. Taking 4 and 10.8 off both
        // axes gives {180.2, -14.8}.
        EXPECT_TRUE(isAt(s.match.bal, {195 - 4 - 10.8, -4 - 10.8}));
        EXPECT_EQ(s.b.figures[6], (Point{310, -20}));
        EXPECT_EQ(s.b.figures[7], (Point{310, 0}));
        EXPECT_EQ(s.a.figures[4], (s.match.bal + Point{-30, 0}));
    }
}

}  // namespace boots
