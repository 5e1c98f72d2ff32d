/*
 * Works the line-up board by pointer: drags that swap players or hand out arrows, the tactic
 * choosers, the bench's scrolling and the substitutions of a paused match. The fixture creates a
 * league career and opens the board, so each test starts there. Slots 0 to 10 are the starters and
 * the bench begins at slot 11, and a button btnPly plus a number stands for the slot, not for a
 * player. Tests that write to the squad directly call reopen to have the board set up from it.
 * Tests of a match in progress call kickOffAndPause first.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "matchday/board/board_slot.h"
#include "playthrough/creation.h"

namespace boots {
namespace {

using Type = PointerEvent::Type;

std::string btnPly(int slot) {
    return fmt::format("btnPly{}", slot);
}

class LineUpFlow : public testing::Test {
protected:
    LineUpFlow() {
        createCareer(driver, false);
        driver.tap("btnToFormation");
    }

    Game& game() { return driver.game(); }
    Squad& squad() { return game().atm().squad; }
    std::string surnameAt(int slot) { return unframed(game().playerAt(game().atm(), slot).profile.surname); }

    void reopen() {
        driver.tap("btnToMenu");
        driver.tap("btnToFormation");
    }

    /// Presses the first and lets go on the last, passing over those between.
    void dragThrough(std::initializer_list<const char*> controls) {
        Type type = Type::Press;
        Point at;
        for (const char* control : controls) {
            at = driver.tapPoint(control);
            // The exchange yields Press for the first control and Move for those after it.
            driver.pointer(std::exchange(type, Type::Move), at);
        }
        driver.pointer(Type::Release, at);
    }

    /// A long swipe, let go beside the bench.
    void swipeBench(double by) {
        // All forty moves report the same point, so the scrolling comes from their number. A
        // negative distance moves the finger up and brings the lower rows into view.
        driver.pointer(Type::Press, {96, 374});
        for (int move = 0; move < 40; ++move) driver.pointer(Type::Move, {96, 374 + by});
        driver.pointer(Type::Release, {8, 374});
    }

    // The first tap opens the confirmation and the second accepts it. The pause comes straight
    // after the kick-off, with the clock still at 00:00.
    void kickOffAndPause() {
        driver.tap("btnToMatch2");
        driver.tap("btnToMatch");
        driver.until("kickOffScreen");
        driver.tap("btnStarter");
        driver.tap("btn32a");
    }

    MemoryStorage storage;
    Driver driver{storage, withDeveloperControls()};
};

}  // namespace

TEST_F(LineUpFlow, ADragSwapsTwoPlayersAndATapOnlyShowsACard) {
    const Squad before = squad();
    EXPECT_EQ(driver.text("txtShowB0"), surnameAt(0));

    driver.tap("btnPly3");
    driver.tap("btnPly4");
    EXPECT_EQ(squad(), before);
    EXPECT_EQ(driver.text("txtShowB0"), surnameAt(4));
    // While a card is shown, the choosers do not take taps.
    EXPECT_FALSE(driver.control("cmbTactic1.btnTacticNext").tappable);

    // The user starts on the bench in slot 11 and changes places with the starter in slot 10.
    driver.drag("btnPly11", "btnPly10");
    EXPECT_EQ(squad()[10], userCode);
    EXPECT_EQ(squad()[11], before[10]);
    EXPECT_EQ(driver.text("txtName11"), surnameAt(11));
    EXPECT_TRUE(driver.control("btnPly10").box.contains(driver.control("iconUserStar").box.centre()));
    EXPECT_TRUE(driver.text("cmbTactic5.txtTactic").ends_with(game().user().profile.surname));
    EXPECT_EQ(driver.text("txtAtmLvl"), std::to_string(teamLevel(game().atm())));
}

TEST_F(LineUpFlow, AnArrowGoesToThePressedStarterWhateverTheDragPassedOver) {
    // The drag passes over slots 12 and 7 before it reaches the handle. The arrow must still go to
    // slot 3, where the press was made.
    dragThrough({"btnPly3", "btnPly12", "btnPly7", "btnPlyAtt1"});
    dragThrough({"btnPly3", "btnPlyDef1"});

    RunArrows expected{};
    // The second drag adds to the first, so both directions are set. Frame 4 shows the pair and
    // frame 1 shows no arrow.
    expected[3] = {.defend = true, .attack = true};
    EXPECT_EQ(game().tactics.atactArow(), expected);
    EXPECT_EQ(driver.control("btnPly3.arow").frame, 4);
    EXPECT_FALSE(driver.shows("btnPlyAtt1"));

    driver.tap("btnSwitcher");
    EXPECT_EQ(driver.text("cmbTactic2.txtTactic"), "Edited");
    driver.tap("cmbTactic2.btnTacticNext");
    EXPECT_EQ(driver.control("btnPly3.arow").frame, 1);
    // The edited arrows are kept while another preset is shown, so stepping back brings them up
    // again.
    driver.tap("cmbTactic2.btnTacticPrev");
    EXPECT_EQ(driver.control("btnPly3.arow").frame, 4);
}

TEST_F(LineUpFlow, TheSavedMarkLastsUntilTheBoardIsRedrawn) {
    // Frame 2 is the saved mark and frame 1 its absence. The toggle stands here twice because its
    // two directions differ: the first press keeps the mark and the second clears it.
    const std::pair<const char*, int> marks[] = {
        {"cmbTactic1.btnTacticPrev", 1}, {"cmbTactic2.btnTacticNext", 1}, {"cmbTactic3.btnTacticNext", 2},
        {"cmbTactic4.btnTacticNext", 2}, {"cmbTactic5.btnTacticNext", 2}, {"btnsBtmFomationToggle", 2},
        {"btnsBtmFomationToggle", 1}};
    for (const auto& [control, frame] : marks) {
        driver.tap("Switcher.btnSave");
        driver.tap(control);
        EXPECT_EQ(driver.control("btnSave").frame, frame) << control;
    }
    driver.drag("btnPly1", "btnPly12");
    driver.tap("btnSave");
    EXPECT_EQ(game().bestEleven.atmSave, squad());
    // The formation is the one reached by the single step back that cmbTactic1 took in the loop.
    EXPECT_EQ(game().bestEleven.formation, Formation::F541);
}

TEST_F(LineUpFlow, TheOpponentBoardsToggleSaysWhatItsNextPressShows) {
    const std::string surname = unframed(game().playerAt(game().btm(), kKeeper).profile.surname);
    // The board shows at most ten characters of a name, so the surname is cut to match. Any other
    // text in that place counts as a rating.
    const auto showsRatings = [this, &surname] { return driver.text("textbnam0") != surname.substr(0, 10); };
    driver.tap("btnsBtmFomationToggle");
    ASSERT_TRUE(showsRatings());
    EXPECT_EQ(driver.text("btnsBtmFomationToggle"), "Names");

    // The paused match opens on the names, whatever the line-up showed last.
    kickOffAndPause();
    for (const bool ratings : {false, true, false}) {
        EXPECT_EQ(showsRatings(), ratings);
        EXPECT_EQ(driver.text("btnsBtmFomationToggle"), ratings ? "Names" : "Ratings");
        driver.tap("btnsBtmFomationToggle");
    }
}

TEST_F(LineUpFlow, AfterAnyChooserTheOpponentBoardsToggleNamesTheOtherViewAndShowsIt) {
    const auto showsRatings = [this] { return driver.text("textbnam0").find_first_of("0123456789") == 0; };
    // The order matters: the line-up is tested before the match starts, and the second round kicks
    // off once and stays in the pause.
    for (const bool inMatch : {false, true}) {
        if (inMatch) kickOffAndPause();
        for (const char* chooser : {"cmbTactic4.btnTacticNext", "cmbTactic4.btnTacticPrev",
                                    "cmbTactic1.btnTacticNext", "cmbTactic2.btnTacticNext"}) {
            SCOPED_TRACE(fmt::format("{}{}", chooser, inMatch ? " in the match" : ""));
            // Each chooser is tried from the ratings view. It may leave either view behind, but
            // the label must name the other one and the press must bring it.
            if (!showsRatings()) driver.tap("btnsBtmFomationToggle");
            driver.tap(chooser);
            const bool ratings = showsRatings();
            EXPECT_EQ(driver.text("btnsBtmFomationToggle"), ratings ? "Names" : "Ratings");
            driver.tap("btnsBtmFomationToggle");
            EXPECT_NE(showsRatings(), ratings);
        }
    }
}

TEST_F(LineUpFlow, InEveryFormationTheHandlesLeaveEveryStartersMiddleFree) {
    for (int formation = 0; formation < kFormationCount; ++formation) {
        for (int pressed = 0; pressed < kStarters; ++pressed) {
            // Pressing a starter brings up the arrow handles, so they are out while the tap points
            // are compared.
            driver.pointer(Type::Press, driver.tapPoint(btnPly(pressed)));
            for (int slot = 0; slot < kStarters; ++slot) {
                EXPECT_EQ(driver.tapPoint(btnPly(slot)), driver.control(btnPly(slot)).box.centre())
                    << "formation " << formation << ", from " << pressed << " to " << slot;
            }
            // Ends the press without a drop, so that no swap or arrow carries over into the next
            // round.
            driver.pointer(Type::Cancel, {});
        }
        driver.tap("btnSwitcher");
        driver.tap("cmbTactic1.btnTacticNext");
    }
}

TEST_F(LineUpFlow, TheBenchScrollsToItsLastRowAndBackForEverySquadSize) {
    // The size counts players, so the last one stands in slot size - 1. With 14, slots 12 and 13
    // are filled and slot 14 is the first empty one. Slot 11 keeps the user throughout.
    for (int size = kStarters + 1; size <= maxPly; ++size) {
        for (int slot = kStarters + 1; slot <= maxPly; ++slot)
            squad()[slot] = slot < size ? AICode2 : emptyCode;
        reopen();
        const Rect area = driver.control("btnSwipe").box;
        swipeBench(-60);
        // The last row must lie wholly inside the area after the swipe to the end, and the swipe
        // back must return the first row exactly to the top.
        EXPECT_LE(driver.control(btnPly(size - 1)).box.bottom(), area.bottom()) << size;
        EXPECT_FALSE(driver.shows(btnPly(size)));
        swipeBench(+60);
        EXPECT_EQ(driver.control("btnPly11").box.y, area.y) << size;
    }
}

TEST_F(LineUpFlow, TheWheelStepsTheBenchAsFarAsItTurnsAndKeepsNothingPastAnEnd) {
    for (int slot = kStarters + 1; slot <= maxPly; ++slot)
        squad()[slot] = slot < maxPly ? AICode2 : emptyCode;
    reopen();
    const Point overBench{96, 374};
    // Rows scrolled out of sight are not shown, so the position is worked out from the first row
    // that is. If that is slot 13, two row heights are taken off its y.
    const auto topRow = [this] {  // where the first bench row stands, seen or not
        int slot = kStarters;
        while (!driver.shows(btnPly(slot))) ++slot;
        return driver.control(btnPly(slot)).box.y - (slot - kStarters) * kBenchSlot.h;
    };
    const double top = topRow();

    driver.pointer(Type::Press, overBench);
    driver.pointer(Type::Move, overBench - Point{0, 30});
    driver.pointer(Type::Release, overBench - Point{0, 30});
    const double afterDrag = topRow();
    EXPECT_LT(afterDrag, top);

    // A turn of 26 undoes the one step that the drag made. A turn of 13 moves nothing yet, and the
    // second 13 completes the next step.
    driver.wheel(overBench, -26);
    EXPECT_EQ(topRow(), top);
    driver.wheel(overBench, 13);
    EXPECT_EQ(topRow(), top);
    driver.wheel(overBench, 13);
    EXPECT_EQ(topRow(), afterDrag);

    driver.wheel(overBench, 5000);
    const double foot = topRow();
    // Already at the end, so a further swipe must change nothing.
    swipeBench(-60);
    EXPECT_EQ(topRow(), foot);
    // One step back takes effect at once, which shows that nothing of the 5000 was stored up
    // beyond the end.
    driver.wheel(overBench, -26);
    EXPECT_EQ(topRow(), foot + (top - afterDrag));

    driver.wheel({400, 374}, -5000);  // over the board
    EXPECT_EQ(topRow(), foot + (top - afterDrag));
    driver.wheel(overBench, -5000);
    EXPECT_EQ(topRow(), top);
}

TEST_F(LineUpFlow, TheConfirmationShieldsTheBoardUntilItIsClosed) {
    driver.tap("btnToMatch2");
    EXPECT_EQ(driver.screen(), "lineUpScreen");
    EXPECT_FALSE(driver.text("txtTips").empty());
    EXPECT_FALSE(driver.control("btnPly5").tappable);
    driver.tap("btnToMenuBack");
    EXPECT_TRUE(driver.control("btnPly5").tappable);
}

TEST_F(LineUpFlow, ThreeSubstitutionsAreAllThatAMatchAllowsAndUndoTakesThemBack) {
    kickOffAndPause();
    const Squad before = squad();
    EXPECT_EQ(driver.text("txtClock"), "00:00");
    EXPECT_FALSE(driver.shows("btnUndo"));

    // Slots 11, 12 and 13 come on for 8, 9 and 10, which uses up the three substitutions.
    for (const int slot : {11, 12, 13}) driver.drag(btnPly(slot), btnPly(slot - 3));
    const Squad afterThree = squad();
    driver.drag("btnPly14", "btnPly1");
    EXPECT_EQ(squad(), afterThree);
    // The frame is one more than the number of substitutions made: 4 after three, 1 after none.
    EXPECT_EQ(driver.control("iconSub").frame, 4);
    EXPECT_FALSE(driver.control("btnPly12").tappable);

    // A single undo takes back all three, since they were made in the same pause.
    driver.tap("btnUndo");
    EXPECT_EQ(squad(), before);
    EXPECT_EQ(driver.control("iconSub").frame, 1);
    EXPECT_TRUE(driver.control("btnPly12").tappable);
    EXPECT_FALSE(driver.shows("btnUndo"));
    EXPECT_TRUE(driver.text("cmbTactic5.txtTactic").ends_with(framed(surnameAt(10))));
}

TEST_F(LineUpFlow, ChangesReachTheMatchAndUndoCoversOnlyThisPause) {
    kickOffAndPause();
    const MatchState& match = driver.app.matchScene().state();
    // Copied before the drag, because match refers to the running state. A figure's index is its
    // slot plus one, so figures[1] is the keeper in slot 0 and figures[10] the starter in slot 9.
    const Point keeperStood = match.teams[Side::A].figures[1];
    driver.drag("btnPly0", "btnPly9");
    EXPECT_EQ(match.teams[Side::A].figures[10], keeperStood);

    driver.drag("btnPly11", "btnPly10");
    const Squad afterFirstPause = squad();
    // Play goes on here, which makes the first substitution final. The undo in the next pause must
    // stop at this squad.
    driver.tap("btn33a");
    EXPECT_TRUE(match.userOnField);

    game().user().matchStats.matchStamina = 44;
    driver.tap("btn32a");
    EXPECT_EQ(driver.control("btnPly10.barstm").frame, 4);
    driver.drag("btnPly12", "btnPly10");
    driver.tap("btnUndo");
    EXPECT_EQ(squad(), afterFirstPause);
    // The player taken off in the first pause now sits in slot 11 and cannot be brought back on.
    EXPECT_FALSE(driver.control("btnPly11").tappable);
    // Frame 2 stands for one substitution. The swap of two starters was not counted and the second
    // pause's change was undone.
    EXPECT_EQ(driver.control("iconSub").frame, 2);
}

}  // namespace boots
