/*
 * Drives a running league match through the device's own inputs and checks what the player then
 * sees, hears and keeps. The fixture brings each test to the moment after the whistle; its helpers
 * put the ball, figures, clock or squad straight into the match state, and a tick lets the match
 * react to that. Taps, the back key and focus changes then go through the driver, as they would on
 * a device. Tests share nothing with one another, but the steps inside one test build on the same
 * match, so scores and statistics add up from round to round.
 */
#include "playthrough/live_match.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "playthrough/creation.h"

namespace boots {
namespace {

constexpr Point kLongShot{150, 10};  ///< where the zone reaches over their goal line

/// A new career's first match, just after the whistle.
struct LiveMatch : testing::Test {
    // Runs afresh for each test, since gtest builds a new fixture every time. The tap on
    // btnStarter has to come last, because it starts the match from the kick-off page.
    LiveMatch() {
        createCareer(driver, false);
        reachKickOff(driver);
        driver.tap("btnStarter");
    }

    // Looked up on each call, so that helpers and tests write to the state the scene holds at that
    // moment, not to a copy.
    MatchState& match() { return driver.app.matchScene().match01().state(); }
    const MatchCamera& camera() { return driver.app.matchScene().camera(); }

    // Sets the target along with the ball, so that an older target does not pull the ball away
    // from the place on the next tick.
    void putBall(Point place) { match().bal = match().tar = place; }

    // Counts a goal for the given side, not against it. Without the tick the ball would only lie
    // behind the line: the match notices the goal, and starts its banner, when it next moves on.
    void score(Side side) {
        putBall({455.0 * direction(side), 0});
        driver.tick();
    }

    /// Wide of their goal, off one of ours: a goal kick.
    void kickOut() {
        // Set before the tick, because the last touch is what makes a ball over this line a goal
        // kick. The ball crosses as deep as in score(), at 455, but at y 200 instead of 0 it is
        // outside the posts.
        match().cornerLstTouch = Side::A;
        putBall({455, 200});
        driver.tick();
    }

    // Returns at once when no banner holds play. There is no limit on the ticks, so the loop
    // relies on every banner ending by itself.
    void playOutBanner() {
        while (match().anim.holdsPlay()) driver.tick();
    }

    // Swaps the user with whoever holds the slot, so nobody is lost or listed twice. The user must
    // be in the squad, as the result of the search is used unchecked. Jersey() comes after the
    // swap because the order changes in the game's squad while the match is already being played.
    void moveUserTo(int slot) {
        Squad& squad = driver.game().atm().squad;
        std::swap(*std::find(squad.begin(), squad.end(), userCode), squad[slot]);
        driver.app.matchScene().match01().Jersey();
    }

    /// With the keeper off his line, a sharp shooter can try his luck from far out.
    void giveUserAShot(Point place) {
        // Squad slot 9 and figure 10 go together here, so change both or neither. The figure
        // stands 6 units behind the ball: for a place of {150, 10} he is at {144, 10}. The keeper
        // is moved aside to y 130, our side gets the ball, and only then does the tick let the
        // match offer the aim.
        moveUserTo(9);
        driver.game().user().abilities[Ability::Shoot] = 10;
        putBall(place);
        match().teams[Side::A].figures[10] = place - Point{6, 0};
        match().teams[Side::B].figures[kKeeper].y = 130;
        match().contol = Side::A;
        driver.tick();
    }

    // False both when play is stopped and when the press has been spent; the tests tell the two
    // apart by what they did before.
    bool shootIsOn() { return driver.control("btnShoot").tappable; }

    /// Straight at the button, so that a tap on its outline is tried too.
    void pressShoot() { driver.tapAt(driver.control("btnShoot").box.centre()); }

    /// Until one of the user's side sends the ball on, at most `ticks`.
    void awaitOurKick(int ticks = 600) {
        // Does not tick at all if the button is already on. A failed ASSERT leaves only this
        // helper, so the calling test carries on after it.
        for (int tick = 0; tick < ticks && !shootIsOn(); ++tick) driver.tick();
        ASSERT_TRUE(shootIsOn());
    }

    /// Each control of the screen as the player sees it: where it stands to a pixel, what it reads, its
    /// picture.
    std::vector<std::string> sight() {
        // Text rather than numbers, so that a mismatch prints readably. Rounding lets a box drift
        // by a fraction: 9.6 and 10.4 both read as 10. The order of the controls counts too, since
        // the lists are compared item by item.
        std::vector<std::string> seen;
        for (const Control& control : driver.look()) {
            const Rect& box = control.box;
            seen.push_back(fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f} {} {}", control.name, box.x, box.y,
                                       box.w, box.h, control.text, control.frame));
        }
        return seen;
    }

    /// The player is away while he aims: nothing moves until he is back, and then he aims where he left off.
    void expectAimHeldAsSeen(const std::vector<std::string>& seen, int clock) {
        // Expects the focus to be lost already, with `seen` and `clock` taken before that. It
        // gives the focus back and takes the aim, so play is free to run on when it returns.
        EXPECT_EQ(driver.screen(), "liveMatchScreen");
        ASSERT_TRUE(match().ballPlay);
        // A copy, because the aim in the match state goes on changing and disappears once the user
        // has aimed.
        const BallPlayPause aim = *match().ballPlay;
        const Point ball = match().bal;
        driver.tick(300);
        EXPECT_EQ(driver.screen(), "liveMatchScreen");
        EXPECT_FALSE(driver.audio.crowdIsOn);
        EXPECT_FALSE(driver.device.isKeptAwake) << "the screen may sleep";
        EXPECT_EQ(match().clock, clock);
        EXPECT_EQ(match().bal, ball);
        EXPECT_EQ(sight(), seen);
        ASSERT_TRUE(match().ballPlay);
        EXPECT_EQ(match().ballPlay->userTimer, aim.userTimer);
        EXPECT_EQ(match().ballPlay->timerWidth, aim.timerWidth);

        driver.focus(true);
        EXPECT_TRUE(driver.audio.crowdIsOn);
        EXPECT_TRUE(driver.device.isKeptAwake);
        ASSERT_TRUE(match().ballPlay);
        EXPECT_EQ(match().ballPlay->userTimer, aim.userTimer + 1) << "the one frame since he came back";
        // Copied for the same reason: the tap below changes these statistics in place.
        const MatchStats before = driver.game().user().matchStats;
        // The area lies in pitch coordinates while a tap needs stage coordinates, so the camera
        // has to convert it at the moment of the tap.
        driver.tapAt(camera().toStage(aim.userarea.centre()));
        const MatchStats after = driver.game().user().matchStats;
        EXPECT_FALSE(match().ballPlay) << "he aimed";
        // The aim may end as a pass or as a shot, so only the sum is certain to grow by one.
        EXPECT_EQ(after.passes + after.shots, before.passes + before.shots + 1);
    }

    // Opens the options only if they are not showing, so that several choices can follow one
    // another whether or not the one before closed them.
    void choose(const char* option) {
        if (!driver.shows("animOption")) driver.tap("btnOption");
        driver.tap(option);
    }

    // Must stay above the driver, which is built on it: members are built in this order and
    // destroyed in reverse, so the storage outlives its user.
    MemoryStorage storage;
    Driver driver{storage};
};

}  // namespace

// Runs once for each zoom setting, as btnZoom is chosen at the end of a round. The expected number
// of shots is zoom + 1, since both rounds belong to one match.
TEST_F(LiveMatch, AnAimedShotGoesWhereTheFingerIsWhileTheCameraMoves) {
    for (int zoom = 0; zoom < 2; ++zoom) {
        giveUserAShot({150, 10});
        ASSERT_TRUE(driver.shows("userarea"));
        driver.tapAt({300, 200});
        EXPECT_TRUE(driver.shows("userareaTar"));
        driver.tick(10);
        // Converted only after the ten ticks. The camera has moved by then, and a stage point
        // worked out earlier would lie over another part of the pitch.
        const Point finger = camera().toStage(Point{470, -30});
        driver.tapAt(finger);
        EXPECT_TRUE(isWithin(match().tar, {470, -30}, 1e-6));
        EXPECT_EQ(driver.game().user().matchStats.shots, zoom + 1);
        EXPECT_FALSE(driver.shows("userarea"));
        choose("btnZoom");
    }
}

TEST_F(LiveMatch, ShootActsOnlyWhilePlayRuns) {
    EXPECT_FALSE(shootIsOn()) << "until the kick-off is taken";

    // Two presses would put the target in their goal while everyone stands frozen.
    giveUserAShot({60, 10});
    ASSERT_TRUE(match().ballPlay);
    // A press moves the target 200 on, so two move it 400: a target at x 60 would end at 460. If
    // that were not inside the goal, the checks below would pass without proving anything.
    ASSERT_TRUE(goalFrameFor(Side::A).contains(match().tar + Point{400, 0}));
    const Point target = match().tar;
    EXPECT_FALSE(shootIsOn());
    pressShoot();
    pressShoot();
    EXPECT_EQ(match().tar, target);
    EXPECT_FALSE(match().userTap) << "the press did not fall through to the pitch";

    while (match().ballPlay) driver.tick();
    EXPECT_TRUE(shootIsOn());
    // Gives the earlier presses time to show any late effect, had they been stored while the aim
    // was on instead of being dropped.
    driver.tick(30);
    EXPECT_LT(match().bal.x, kGoalLine);
    EXPECT_EQ(match().teams[Side::A].score + match().teams[Side::B].score, 0);

    score(Side::A);
    EXPECT_FALSE(shootIsOn()) << "nor during a banner";
    playOutBanner();
    EXPECT_FALSE(shootIsOn()) << "nor before the kick-off is taken";
}

// A press that the next touch re-arms at once proves nothing, so only the kicks that fly on untouched count.
TEST_F(LiveMatch, ShootPushesEachOfOurKicksOnlyOnce) {
    // Stops after four flights that count, or after 40 presses, whichever comes first.
    int flights = 0;
    for (int press = 0; press < 40 && flights < 4; ++press) {
        awaitOurKick();
        // Read before the press, as the press changes it. A target of 100 has to become 300 and
        // stay there after the second press.
        const double target = match().tar.x;
        pressShoot();
        if (match().quietTicks == 0) continue;
        ++flights;
        EXPECT_EQ(match().tar.x, target + 200);
        EXPECT_FALSE(shootIsOn()) << "spent, it shows its outline";
        pressShoot();
        EXPECT_EQ(match().tar.x, target + 200);
        EXPECT_FALSE(match().userTap) << "the press did not fall through to the pitch";
    }
    // Without this the test could pass on 40 presses that were all skipped.
    EXPECT_EQ(flights, 4);
}

TEST_F(LiveMatch, QuickPressesAfterAnyKickOffScoreNothing) {
    constexpr int kPressGap = 4;  ///< ticks: a quick finger
    // The goal comes at the end of each round, so the rounds test the opening kick-off, one after
    // their goal and one after ours. The goal of the last round is followed by no press.
    for (const Side scorers : {Side::B, Side::A, Side::B}) {
        // Read again in each round, because our own goal in the second one counts: the values are
        // 0, 0 and 1.
        const int ours = match().teams[Side::A].score;
        for (int press = 0; press < 3; ++press) {
            pressShoot();
            // One tick less than the gap, as the press itself takes up the other.
            driver.tick(kPressGap - 1);
        }
        driver.tick(150);
        EXPECT_EQ(match().teams[Side::A].score, ours);
        EXPECT_LT(match().bal.x, kGoalLine);
        score(scorers);
        playOutBanner();
    }
}

TEST_F(LiveMatch, NoControlCoversAGoalWhereverTheCameraGoes) {
    // Brings up as many controls as possible at once: the user in goal gets btnOffside, he may
    // give up, and the options are open.
    moveUserTo(0);
    match().mayGiveUp = true;
    match().isTimetick = false;
    driver.tap("btnOption");
    const auto expectGoalsClear = [this] {
        for (const Control& control : driver.look()) {
            // Controls that take no taps may lie over a goal, and btn32f is exempt.
            if (!control.tappable || control.name == "btn32f") continue;
            for (const Side side : kSides) {
                // The goals are converted anew at each check because they move on the stage with
                // the camera. The ASSERT ends only this one call of the lambda, at the first
                // control in the way.
                ASSERT_FALSE(control.box.overlaps(camera().toStage(goalFrameFor(side)))) << control.name;
            }
        }
    };
    for (const Point ball : {Point{300, 200}, {300, -200}, {0, -200}, {-300, -200}, {-300, 200}, {0, 200}}) {
        putBall(ball);
        // Ten checks, 12 ticks apart, catch the camera on its way to the ball and not only where
        // it comes to rest.
        for (int step = 0; step < 10; ++step) {
            driver.tick(12);
            expectGoalsClear();
        }
    }
    choose("btnZoom");
    driver.tap("btnOption");
    expectGoalsClear();
}

// Interrupts one goal banner twice, first with the pause button and then by losing the focus. The
// goal may count only when the banner has run its course, so the banner still reads 0 after the
// first pause and the tactics page reads 1 at the end.
TEST_F(LiveMatch, AGoalCountsOnceThoughItsBannerIsPausedOrLosesTheFocus) {
    score(Side::A);
    driver.tick(20);
    driver.tap("btn32a");
    driver.tick(200);
    EXPECT_EQ(driver.text("txtClock"), "00:00");
    driver.tap("btn33a");
    EXPECT_EQ(driver.text("anim.txtAtmScore"), "0");
    driver.focus(false);
    EXPECT_EQ(driver.screen(), "liveMatchScreen");
    EXPECT_FALSE(driver.audio.crowdIsOn);
    driver.focus(true);
    EXPECT_TRUE(driver.audio.crowdIsOn);
    playOutBanner();
    EXPECT_EQ(driver.screen(), "matchTacticsScreen") << "the focus went during the banner";
    EXPECT_EQ(driver.text("txtAtmScore"), "1");
    EXPECT_EQ(driver.audio.timesPlayed[Sound::sndGoal], 1);

    // Leaving the page and pressing back leads straight to it again, which happens only if no
    // banner or aim is left over.
    driver.tap("btn33a");
    driver.backKey();
    EXPECT_EQ(driver.screen(), "matchTacticsScreen") << "play was running again";
}

/// Whatever stopped play, the match waits for a player who turns away or presses back. While he aims, the
/// back key pauses at once and a lost focus holds the aim; during a stoppage or a banner the match pauses on
/// the frame that restarts play.
TEST_F(LiveMatch, NeverPlaysOnWhileThePlayerIsAwayOrHasAskedToPause) {
    struct Leaving {
        const char* name;
        std::function<void()> leave;
        bool holdsAim = false;  ///< rather than pausing at once
    };
    struct Stoppage {
        const char* name;
        std::function<void()> stop;
        std::optional<BannerSection> banner;  ///< none while play runs or the user aims
        bool aims = false;
    };
    // The last two cases make sure that one event does not undo another: the back key still pauses
    // an aim held by the lost focus, and a focus that returns does not cancel a pause.
    const Leaving leavings[] = {
        {"the focus going", [this] { driver.focus(false); }, true},
        {"the back key", [this] { driver.backKey(); }},
        {"the focus going, then the back key",
         [this] {
             driver.focus(false);
             driver.backKey();
         }},
        {"the back key, then a focus that was never lost",
         [this] {
             driver.backKey();
             driver.focus(true);
         }},
    };
    // Each `stop` works on a match in progress, so whatever came before must have left play
    // running.
    const Stoppage stoppages[] = {
        {"running play", [this] { driver.tick(60); }, {}},
        {"the aim",
         [this] {
             giveUserAShot(kLongShot);
             driver.tick(20);  // till the icon of the figure put there has caught up with him
         },
         {},
         true},
        {"a goal", [this] { score(Side::A); }, BannerSection::goalA},
        {"a goal kick", [this] { kickOut(); }, BannerSection::goalKick},
    };
    // All sixteen pairs are played in the same match. Each one therefore has to end with play
    // resumed, either by taking the held aim or by leaving the pause page.
    for (const Stoppage& stoppage : stoppages) {
        for (const Leaving& leaving : leavings) {
            SCOPED_TRACE(fmt::format("{} during {}", leaving.name, stoppage.name));
            stoppage.stop();
            if (stoppage.banner) {
                // Makes sure the intended stoppage has really come about; otherwise the checks
                // below would be testing plain running play.
                ASSERT_TRUE(match().anim.holdsPlay());
                ASSERT_EQ(match().anim.section(), *stoppage.banner);
            } else {
                ASSERT_EQ(match().ballPlay.has_value(), stoppage.aims);
                ASSERT_NE(match().isTimetick, stoppage.aims);
            }
            // Clock and picture are taken before the player leaves, as they are what must be
            // unchanged afterwards.
            const int clock = match().clock;
            const std::vector<std::string> seen = sight();
            leaving.leave();
            // Only one of the sixteen pairs comes here: the focus lost during the aim, with no
            // back key after it.
            if (stoppage.aims && leaving.holdsAim) {
                expectAimHeldAsSeen(seen, clock);
                continue;
            }
            // With a banner on, the request to pause has to wait. The page changes only after the
            // banner has played out.
            if (stoppage.banner) {
                EXPECT_EQ(driver.screen(), "liveMatchScreen");
                playOutBanner();
            }
            EXPECT_EQ(driver.screen(), "matchTacticsScreen");
            driver.tick(300);
            EXPECT_EQ(match().clock, clock);

            // Given in every case, including those where the focus was never lost.
            driver.focus(true);
            EXPECT_FALSE(driver.device.isKeptAwake) << "the pause page lets the screen sleep";
            putBall({});  // away from the user, so that he does not aim again at once
            driver.tap("btn33a");
            EXPECT_TRUE(driver.device.isKeptAwake);
        }
    }

    // The pages where the match waits for him to go on, and what each asks of the screen once he is back.
    const struct {
        const char* screen;
        std::function<void()> reach;
        bool isKeptAwake;
    } pages[] = {
        {"halfTimeScreen",
         [this] {
             match().clock = 70 * tmpClokSpd;
             driver.until("halfTimeScreen");
         },
         true},
        {"fullTimeScreen",
         [this] {
             driver.tap("btn34a");
             driver.tap("btn33a");
             match().clock = 100 * tmpClokSpd;
             driver.until("fullTimeScreen");
         },
         true},
        {"kickOffScreen",
         [this] {
             driver.tap("btn35a");
             returnToHub(driver);
             reachKickOff(driver);
         },
         false},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.screen);
        page.reach();
        ASSERT_EQ(driver.screen(), page.screen);
        driver.focus(false);
        EXPECT_FALSE(driver.device.isKeptAwake) << "nobody may come back for hours";
        driver.tick(300);
        EXPECT_EQ(driver.screen(), page.screen);
        driver.focus(true);
        EXPECT_EQ(driver.device.isKeptAwake, page.isKeptAwake);
    }
}

// Pauses in the short span after the clock has passed the half but before the page appears. The
// page must still come within 60 ticks of going on.
TEST_F(LiveMatch, HalfTimeIsNotSkippedByAPause) {
    match().clock = 70 * tmpClokSpd;
    driver.tick(10);
    driver.tap("btn32a");
    EXPECT_EQ(driver.control("txtClock").color, Color{0xFF3333});
    driver.tick(100);
    driver.tap("btn33a");
    driver.until("halfTimeScreen", 60);
}

TEST_F(LiveMatch, GivingUpDuringAGoalCountsIt) {
    // Checked at the top of each round, so with 0, 1 and 2 goals against us giving up is not yet
    // offered.
    for (int goal = 0; goal < 3; ++goal) {
        EXPECT_FALSE(driver.shows("btnQuitMatch"));
        score(Side::B);
        playOutBanner();
    }
    // This fourth banner is deliberately not played out. The user gives up while it is on, and the
    // goal must still be in the final score.
    score(Side::B);
    driver.tap("btnQuitMatch");
    driver.tick(200);
    EXPECT_EQ(driver.screen(), "fullTimeScreen");
    EXPECT_EQ(driver.text("txtBtmScore"), "4");
    EXPECT_EQ(match().teams[Side::B].score, 4);
}

TEST_F(LiveMatch, QuickArrowsCycleAndTheKeeperCallsTheTrap) {
    using enum ArrowPreset;
    // The fourth tap shows that the presets start again from the first one.
    for (const ArrowPreset expected : {AllAttacks, AllDefences, Edited, AllAttacks}) {
        driver.tap("btnQuickArrowsNext");
        EXPECT_EQ(driver.game().tactics.atmTactics.arrowPreset, expected);
    }
    EXPECT_FALSE(driver.shows("btnOffside"));
    moveUserTo(0);
    // Lets the controls follow the user's new place before the button is tapped.
    driver.tick();
    driver.tap("btnOffside");
    EXPECT_EQ(driver.control("btnOffside").frame, 2);
    // Moving the ball to x 250 ends the call without another tap: the flag is cleared and
    // btnOffside2 appears.
    putBall({250, 0});
    driver.tick();
    EXPECT_TRUE(driver.shows("btnOffside2"));
    EXPECT_FALSE(match().isCallOffside);
}

// Makes three choices in a row through choose() and looks for their effect with no tick in
// between.
TEST_F(LiveMatch, OptionsActAtOnceExceptTheGraphicsSetting) {
    choose("btnQuality");
    choose("btnPlayerIcon");
    EXPECT_FALSE(driver.game().settings.isHighQuality);
    EXPECT_TRUE(driver.shows("aIcon1.txtIcon"));
    choose("btnSound");
    EXPECT_EQ(driver.audio.volume, 0);
    EXPECT_FALSE(driver.shows("animOption"));
}

TEST_F(LiveMatch, IsPlayedToItsEndByTapsAndThenLetsTheDeviceBe) {
    moveUserTo(9);
    playToFullTime(driver);
    const MatchStats own = driver.game().user().matchStats;
    EXPECT_GT(own.passes + own.shots, 0);
    EXPECT_EQ(driver.audio.timesPlayed[Sound::sndWhistle], 1);
    driver.tap("btn35a");
    // The count runs over the whole career, so it is noted first. Losing and regaining the focus
    // on the result page must not start the crowd again.
    const int crowds = driver.audio.timesPlayed[Sound::sndStadium03];
    driver.focus(false);
    driver.focus(true);
    EXPECT_EQ(driver.screen(), "matchResultScreen");
    EXPECT_EQ(driver.audio.timesPlayed[Sound::sndStadium03], crowds);
}

}  // namespace boots
