/*
 * Puts a player on the ball, lets a touch or a push happen and checks where the ball is sent and
 * who is credited. touch() runs define() and hitbal() alone, while play() runs a whole engine
 * frame. shoot() acts on the kick recorded in flight, which kick() arms and one push spends. The
 * user's own kicks go through AimingScenario: a frame opens the aiming zone, tapPitch() picks a
 * target and the next frame kicks.
 */
#include "scenario.h"

namespace boots {
namespace {

/// The user's own player, number 10, has just been given the ball.
struct AimingScenario : Scenario {
    // Scenario has already built the engine from its trial by now. The user goes into slot 9,
    // which is number 10, before Jersey() runs, and the frame played last is what opens ballPlay.
    explicit AimingScenario(Point place) {
        trial.fieldUser(9);
        engine.Jersey();
        giveBall(Side::A, 10, place);
        play();
    }
};

using Kick = Scenario::Kick;

}  // namespace

// A push adds 200 to the target's x, here from 100 to 300, and spends the kick. A touch that does
// not kick, marked by passing false to markFlight(), arms no other. The last part leaves A's new
// kick unspent while B plays the ball, and B's target must stay as it was.
TEST(Shoot, PushesOurKickOnceAndTheirsNever) {
    Scenario s;
    s.kick(Side::A, 9, {0, 0}, {100, 20});
    s.engine.shoot();
    s.engine.shoot();
    EXPECT_EQ(s.match.tar, (Point{300, 20})) << "once";
    markFlight(s.match, false);
    s.engine.shoot();
    EXPECT_EQ(s.match.tar, (Point{300, 20})) << "nor again once he has run onto the ball and let it go on";
    s.kick(Side::A, 9, {0, 0}, {100, 20});
    s.giveBall(Side::B, 6, {-150, 40});
    s.play();
    ASSERT_EQ(s.match.facing, Side::B);
    const Point theirs = s.match.tar;
    s.engine.shoot();
    EXPECT_EQ(s.match.tar, theirs) << "their kick on our unspent one";
}

TEST(Shoot, IsArmedByATouchThatKicksAndDrivesOnTheLastKickersShot) {
    Scenario s;
    // Out of the way, so that no opponent meets the ball on its path.
    for (int number = kFirstOutfielder; number <= kStarters; ++number) s.b.figures[number] = {-300, 250};
    s.kick(Side::A, 9, {0, 0}, {100, 20});
    s.engine.shoot();
    ASSERT_EQ(s.match.tar, (Point{300, 20}));

    s.match.contol = Side::A;
    s.a.figures[10] = s.match.bal = {150, 10};
    s.play();
    ASSERT_EQ(s.match.quietTicks, 0) << "a team-mate has run onto the ball";
    ASSERT_EQ(s.match.tar, (Point{300, 20})) << "and let it run on";
    s.engine.shoot();
    EXPECT_EQ(s.match.tar, (Point{300, 20})) << "which arms no second push";

    s.giveBall(Side::A, 6, {200, -40});
    s.play();
    ASSERT_NE(s.match.tar, (Point{200, -40})) << "another has kicked it";
    s.match.bal = {380, 0};  // wherever his kick goes, a push at the goal is his shot
    s.match.tar = {420, 10};
    s.engine.shoot();
    EXPECT_EQ(s.match.tar, (Point{620, 10}));
    EXPECT_EQ(s.stats(Side::A, 6).shots, 1);
    EXPECT_EQ(s.stats(Side::A, 9).shots, 0);
    EXPECT_EQ(s.match.shter.code, s.match.code(Side::A, 6));
}

// A push that looks like missing counts no shot yet. When the ball goes in at y = -52 after all,
// the goal turns the pass into number 8's one shot; number 11, the earlier shooter, gets nothing
// and number 7 still has his assist.
TEST(Shoot, APassPushedWideThatDriftsInIsThePassersShotAndGoal) {
    Scenario s;
    s.match.shter = {Side::A, s.match.code(Side::A, 11)};
    s.match.paser = Credit{Side::A, s.match.code(Side::A, 7)};
    s.kick(Side::A, 8, {328, -127}, {368, 16}, Kick::Pass);
    s.engine.shoot();
    ASSERT_EQ(s.match.tar, (Point{568, 16}))
        << "its straight way crosses the line at y = -54.3, wide of the posts";
    EXPECT_EQ(s.stats(Side::A, 8).shots, 0);
    s.match.bal = {454, -52};  // but it bends in
    s.play();
    ASSERT_TRUE(s.match.anim.showsGoal());
    EXPECT_EQ(s.match.anim.scorer, s.match.code(Side::A, 8));
    EXPECT_EQ(s.stats(Side::A, 8).goals, 1);
    EXPECT_EQ(s.stats(Side::A, 8).shots, 1);
    EXPECT_EQ(s.stats(Side::A, 8).passes, 0);
    EXPECT_EQ(s.stats(Side::A, 11).goals, 0);
    EXPECT_EQ(s.stats(Side::A, 7).assists, 1);
    EXPECT_EQ(s.a.shtboard, 1);
}

TEST(Shoot, APushAtGoalIsAShotOfTheManWhoseKickItDrivesOn) {
    // What decides is where the line from the kick to the pushed target crosses x = 450. {420, 0}
    // to {640, 60} crosses at y = 8.2, between the posts; {300, 200} to {640, 0} crosses at 111.8,
    // wide; {0, 0} to {300, 20} does not get that far. The last row would cross at 77.8 unpushed,
    // but does so at 24.1 once driven on to {670, 100}.
    const struct {
        Point from;
        Point to;
        Kick kick;
        bool isShot;
    } cases[] = {
        {{300, 20}, {420, 30}, Kick::Pass, true},  // a pass across the box, driven at the goal
        {{420, 0},
         {440, 60},
         Kick::Other,
         true},  // its target is wide, but it crosses the line between the posts
        {{300, 200},
         {440, 0},
         Kick::Other,
         false},  // from out wide it crosses the line wide, whatever its target
        {{300, 0}, {460, 0}, Kick::Pass, true},    // a pass already aimed between the posts
        {{0, 0}, {100, 20}, Kick::Pass, false},    // a pass in midfield, driven on
        {{380, 0}, {480, 10}, Kick::Shot, true},   // already a shot
        {{380, 0}, {470, 100}, Kick::Shot, true},  // a shot going wide, driven on between the posts
    };
    for (const auto& each : cases) {
        Scenario s;
        s.match.paser = Credit{Side::A, s.match.code(Side::A, 7)};
        s.kick(Side::A, 9, each.from, each.to, each.kick);
        s.match.clos = 11;  // the ball has left him, and a team-mate is nearer it now
        s.engine.shoot();
        SCOPED_TRACE(testing::PrintToString(each.from) + " to " + testing::PrintToString(each.to));
        EXPECT_EQ(s.stats(Side::A, 9).shots, each.isShot ? 1 : 0);
        EXPECT_EQ(s.a.shtboard, each.isShot ? 1 : 0);
        EXPECT_EQ(s.stats(Side::A, 9).passes, each.kick == Kick::Pass && !each.isShot ? 1 : 0)
            << "one kick counts once";
        if (!each.isShot) continue;
        s.match.facing = Side::B;  // the ball flies on past them
        s.match.clos = 4;
        s.match.bal = {452, 20};
        s.play();
        EXPECT_EQ(s.stats(Side::A, 9).goals, 1);
        EXPECT_EQ(s.stats(Side::A, 9).shots, 1);
        EXPECT_EQ(s.stats(Side::A, 7).assists, 1);
        EXPECT_EQ(s.match.anim.scorer, s.match.code(Side::A, 9));
    }
}

TEST(Shoot, DrivesTheUsersAimedPassOnAsHisShot) {
    AimingScenario s({350, 20});
    ASSERT_TRUE(s.match.ballPlay);
    s.engine.tapPitch({400, 20});
    s.play();
    s.engine.shoot();
    EXPECT_EQ(s.match.tar, (Point{600, 20}));
    EXPECT_EQ(s.stats(Side::A, 10).shots, 1);
    EXPECT_EQ(s.match.shter.code, userCode);
}

TEST(Touch, AShortShotAimsAwayFromTheKeeperAndCountsForItsOwnSide) {
    for (const Side side : kSides) {
        Scenario s;
        const int forward = direction(side);
        // The keeper stands at y = 5 and the target is at -74.5, on his far side. It lies 36
        // beyond the goal line: on the way from {390, 60} the ball crosses 450 at about y = -24.
        // Multiplying by forward turns both axes round for B.
        s.giveBall(side, 10, Point{390, 60} * forward);
        s.match.teams[other(side)].figures[kKeeper].y = 5 * forward;
        s.touch();
        EXPECT_TRUE(isAt(s.match.tar, Point{486, -74.5} * forward));
        EXPECT_EQ(s.match.teams[side].shtboard, 1);
        EXPECT_EQ(s.match.kepjump, 53);
        EXPECT_FALSE(s.match.contol);
    }
}

TEST(Touch, TheKindOfCrossFollowsFootAndSupport) {
    const struct {
        Foot foot;
        int playersInBox;
        double x;
    } cases[] = {{Foot::Right, 3, 412.4}, {Foot::Right, 0, 378.2}, {Foot::Both, 3, 324}};
    for (const auto& each : cases) {
        Scenario s;
        s.trial.player(Side::A, 8).profile.foot = each.foot;
        s.match.numRand = 3;
        s.giveBall(Side::A, 9, {442, 200});
        for (int i = 0; i < each.playersInBox; ++i) s.a.figures[6 + i].x = 445;
        s.touch();
        EXPECT_TRUE(isAt(s.match.tar, {each.x, -57}));
        EXPECT_TRUE(s.match.isCrossing);
        EXPECT_EQ(s.match.curvedirection, 2);
    }
}

// The receiver is at 175. With the line at 160 he is exactly 15 beyond it and onside; at 159.5 he
// is 15.5 beyond, which counts an offside and stops the clock. Either way the pass goes to 187.21,
// which is 12.21 ahead of him.
TEST(Touch, AForwardPassLeadsItsManAndIsOffsideBeyondFifteen) {
    for (const double line : {160.0, 159.5}) {
        Scenario s;
        s.giveBall(Side::A, 6, {60, 0});
        s.a.figures[11] = {175, 0};
        for (int number = kFirstOutfielder; number <= kStarters; ++number) s.b.figures[number] = {line, 290};
        s.b.figures[7] = {100, 0};
        s.touch();
        EXPECT_TRUE(isAt(s.match.tar, {187.21, -3}));
        EXPECT_DOUBLE_EQ(s.match.balSpd, 11 / 2.07 + 1);
        EXPECT_EQ(s.a.offsidecount, line < 160 ? 1 : 0);
        EXPECT_EQ(s.match.isTimetick, line == 160);
    }
}

TEST(Touch, AClearanceKeepsTheBallAndHoldsTheKickerBack) {
    Scenario s;
    s.giveBall(Side::B, 2, {380, 20});
    s.touch();
    EXPECT_EQ(s.match.tar.x, 390 - 315);
    // Unlike the short shot, which gives up contol, a clearance leaves it with the kicker's side.
    EXPECT_EQ(s.match.contol, Side::B);
    EXPECT_EQ(s.stats(Side::B, 2).clearances, 1);
    EXPECT_EQ(s.b.stander, 2);
}

TEST(Touch, ATackleLoosensTheBallAndCancelsTheAssist) {
    Scenario s;
    s.giveBall(Side::B, 6, {50, 50});
    s.b.figures[6].x = 45;  // with the ball behind him he cannot play it first time
    // giveBall() handed possession to B; giving it back to A makes the touch a tackle on A's
    // number 7.
    s.match.contol = Side::A;
    s.a.chaser = 7;
    s.match.paser = Credit{Side::A, 3};
    s.match.freezeBoth(true);
    s.touch();
    EXPECT_FALSE(s.match.contol || s.match.paser || s.a.isFreezed || s.b.isFreezed);
    EXPECT_EQ(s.stats(Side::B, 6).tackles, 1);
    EXPECT_EQ(s.stats(Side::A, 7).failRunning, 2);
}

TEST(Touch, ACrossIsHeadedFromAfarAndVolleyedFromClose) {
    for (const auto& [x, kind] : {std::pair{350.0, ShotKind::Header}, {390.0, ShotKind::Volley}}) {
        Scenario s;
        s.giveBall(Side::A, 10, {x, 30});
        s.match.contol.reset();
        s.match.tar = {x, -60};
        s.match.isCrossing = true;
        s.match.ballHeight = 1.5;
        s.touch();
        ASSERT_TRUE(s.match.animShouting);
        EXPECT_EQ(s.match.animShouting->kind, kind);
        EXPECT_TRUE(isAt(s.match.tar, kind == ShotKind::Header ? Point{475, -70} : Point{490, -60}));
    }
}

// The goal line at 450 parts the two cases: at 449 the keeper gets his tackle and no goal is
// shown, at 451 he gets none and the goal stands.
TEST(Touch, AKeeperSavesInFrontOfHisLineButNeverBehindIt) {
    for (const double x : {449.0, 451.0}) {
        Scenario s;
        s.match.bal = {x, 0};
        s.match.tar = {500, 0};
        s.match.shting = true;
        s.play();
        EXPECT_EQ(s.stats(Side::B, kKeeper).tackles, x < 450 ? 1 : 0);
        EXPECT_EQ(s.match.anim.showsGoal(), x > 450);
    }
}

// The first tap is outside the zone and leaves the aim open, so a second can follow. A target at
// 450 is still on the line and counts as a pass; 451 is a shot.
TEST(BallPlay, ATapInsideTheZoneIsAShotBeyondTheGoalLineAndOtherwiseAPass) {
    for (const double x : {450.0, 451.0}) {
        AimingScenario s({300, 0});
        ASSERT_TRUE(s.match.ballPlay);
        s.engine.tapPitch({0, 0});
        s.play();
        EXPECT_EQ(s.match.ballPlay->userareaTar, Point{});
        s.engine.tapPitch({x, 20});
        s.play();
        EXPECT_TRUE(s.match.isTimetick);
        EXPECT_EQ(s.match.tar, (Point{x, 20}));
        EXPECT_EQ(s.a.shtboard, x > 450 ? 1 : 0);
        EXPECT_EQ(s.stats(Side::A, 10).passes, x > 450 ? 0 : 1);
    }
}

TEST(BallPlay, TimesOutBeforeALateTapEvenOnTheUsersGoalLine) {
    for (const Point place : {Point{50, 50}, Point{-446, 200}}) {
        AimingScenario s(place);
        // The constructor has already played one frame. After 79 more the timer bar is empty but
        // the choice still open; the next frame restarts the clock and counts no pass.
        s.play(79);
        ASSERT_TRUE(s.match.ballPlay);
        EXPECT_EQ(s.match.ballPlay->timerWidth, 0);
        s.play();
        EXPECT_TRUE(s.match.isTimetick);
        EXPECT_EQ(s.stats(Side::A, 10).passes, 0);
    }
}

TEST(BallPlay, AtTheBylineTheZoneMovesInFrontOfGoal) {
    AimingScenario s({420, -250});
    ASSERT_TRUE(s.match.ballPlay);
    // Centred on y = -100 rather than on the ball's -250; the x below works out at about 239.2.
    EXPECT_DOUBLE_EQ(s.match.ballPlay->userarea.centre().y, -100);
    EXPECT_DOUBLE_EQ(s.match.ballPlay->userarea.x, 300 - 50 * (0.8 + 5 / 12.0));
}

}  // namespace boots
