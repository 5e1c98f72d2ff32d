#include <utility>

#include "display/fake_canvas.h"
#include "display/list_control.h"
#include "display/timeline.h"

namespace boots {

using Input = OnStage;

TEST_F(Input, AFingerComesOverAControlBeforeEveryPressAndClicksOnlyWhereItPressed) {
    addWitness(root, "a", {0, 0, 50, 50});
    addWitness(root, "b", {50, 0, 50, 50});
    press(10, 10);
    release(10, 10);
    press(10, 10);
    release(60, 10);
    EXPECT_EQ(log, "a.over a.press a.release a.click a.over a.press b.over b.release ");
}

TEST_F(Input, HiddenDisabledCoveredAndCancelledControlsDoNothing) {
    addWitness(root, "hidden", {0, 0, 50, 50}).hide();
    addWitness(root, "disabled", {50, 0, 50, 50}).enabled = false;
    addWitness(root, "covered", {100, 0, 50, 50});
    root.add<Node>("", {100, 0, 50, 50}).solid = true;
    for (const double x : {10, 60, 110}) {
        press(x, 10);
        release(x, 10);
    }
    addWitness(root, "a", {0, 0, 50, 50});
    press(10, 10);
    stage.pointer({PointerEvent::Type::Cancel, {}});
    release(10, 10);
    EXPECT_EQ(log, "a.over a.press ");
}

TEST_F(Input, AFieldKeepsOneLineOfWholeCharacters) {
    auto& field = root.add<TextField>("", {0, 0, 200, 50}, TextStyle{}, "Ōe", 4);
    press(10, 10);
    ASSERT_EQ(stage.focusedField(), &field);
    field.type("\n山田太");
    EXPECT_EQ(field.text, "Ōe山田");
    field.eraseLast();
    EXPECT_EQ(field.text, "Ōe山");
    press(300, 10);
    EXPECT_EQ(stage.focusedField(), nullptr);
}

TEST_F(Input, AFieldComposesWhatComesInAndCutsBetweenClusters) {
    struct Case {
        const char* typed;
        int maxCharacters;
        const char* held;
    };
    const Case cases[] = {
        {"Nguye\u0302\u0303n", 16, "Nguyễn"},
        {"Abcdefghijklmnoe\u0301", 16, "Abcdefghijklmnoé"},  // the accent counts no more than typed whole
        {"Abcdefghijklmnoq\u0301", 16, "Abcdefghijklmno"},   // no q with an acute: q goes with its mark
        {"\u092E\u0915\u094D\u0932\u092C", 3, "\u092E"},     // no bare virama
        {"Abc\U0001F1E9\U0001F1EA", 4, "Abc"},               // no half flag
    };
    for (const Case& c : cases) {
        TextField field("", {0, 0, 200, 50}, TextStyle{}, "", c.maxCharacters);
        field.replaceText(c.typed);
        EXPECT_EQ(field.text, c.held) << c.typed;
    }
}

TEST_F(Input, TheCaretStandsWhereTheNextLetterWillAppear) {
    enum Side { behindTheText, leftOfARun, rightOfARun, beforeTheText };
    struct Case {
        const char* text;
        int lettersLeftOfIt;  ///< each 10 wide
        Side side;
    };
    const Case cases[] = {
        {"Marlow", 6, behindTheText},
        {"12", 2, behindTheText},  // no letter with a direction: from left to right
        // Led by a Latin letter, the line reads from left to right; Hebrew that ends it reads from its right.
        {"D.\u05DB\u05D4\u05DF", 2, leftOfARun},          // D.כהן
        {"D. \u05DB\u05D4\u05DF", 3, leftOfARun},         // a blank before it
        {"Ali \u0639\u0644\u064A\u0651", 4, leftOfARun},  // علىّ, with a mark at its end
        // Punctuation, a bracket or Arabic digits at its end go with the line.
        {"FC \u05DB\u05D4\u05DF.", 7, behindTheText},           // FC כהן.
        {"Ajax - \u05DC\u05D5\u05D9.", 11, behindTheText},      // Ajax - לוי.
        {"FC (\u05DB\u05D4\u05DF)", 8, behindTheText},          // FC (כהן)
        {"\u0661\u0662\u0663", 3, behindTheText},               // ١٢٣
        {"FC \u0661\u0662\u0663", 6, behindTheText},            // FC ١٢٣
        {"Real \u0662\u0660\u0662\u0664!", 10, behindTheText},  // Real ٢٠٢٤!
        {"FC 1 \u0661", 6, behindTheText},                      // FC 1 ١
        // Led by Hebrew or Arabic, it reads from right to left, and ends on its left.
        {"\u05DB\u05D4\u05DF", 0, beforeTheText},               // כהן
        {"\u05DB\u05D4\u05DF 12", 0, beforeTheText},            // digits within the run
        {"12 \u05DB\u05D4\u05DF", 0, beforeTheText},            // digits before it
        {"\u0639\u0644\u064A \u0661\u0662", 0, beforeTheText},  // Arabic digits
        {"\u05DB\u05D4\u05DF-Real)", 0, beforeTheText},         // כהן-Real), the bracket with the line
        {"\u05DB\u05D4\u05DF D", 1, rightOfARun},               // Latin that ends it reads from its left
        {"\u05DB\u05D4\u05DF FC", 2, rightOfARun},
    };
    constexpr int kEdge[] = {2, -2, 0, -4};  ///< of the caret's box, from that letter's edge, by Side
    auto& field = root.add<TextField>("", {100, 0, 400, 50}, TextStyle{}, "", 20);
    field.focused = true;
    for (const Case& c : cases) {
        field.replaceText(c.text);
        stage.draw();
        const auto caret = std::find_if(canvas.lastFrame.begin(), canvas.lastFrame.end(),
                                        [](const DrawCommand& command) { return command.target.w == 2; });
        ASSERT_NE(caret, canvas.lastFrame.end()) << c.text;
        EXPECT_EQ(caret->target.x, 100 + c.lettersLeftOfIt * 10 + kEdge[c.side]) << c.text;
    }
}

TEST_F(Input, BlanksAtTheEndStandAtTheEndOfTheLineWithTheCaretBehindThem) {
    struct Case {
        const char* text;
        int lettersAt;  ///< where they are drawn from, letters 10 wide and blanks 5 in a field at 100 to 200
        int caretAt;
    };
    const Case cases[] = {
        {"Abc ", 100, 137},
        {"Abc  ", 100, 142},
        {"Abcdefghij ", 100, 202},  // no room on the right: the caret stays at the field's end
        // A line that reads from right to left ends on its left, so its blanks push the letters right.
        {"\u05DB\u05D4\u05DF ", 105, 96},                                            // כהן
        {"\u05DB\u05D4\u05DF  ", 110, 96},                                           // two
        {"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9 ", 100, 96},  // no room
        // Wider than the field, squeezed into it, and still no room.
        {"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DA ", 100, 96},
        // Past a run against the line, not at its inner end.
        {"\u05DB\u05D4\u05DF FC ", 105, 96},
        {"FC \u05DB\u05D4\u05DF ", 100, 167},
    };
    auto& field = root.add<TextField>("", {100, 0, 100, 50}, TextStyle{}, "", 20);
    field.focused = true;
    const auto drawn = [this](bool caret) {
        const auto found =
            std::find_if(canvas.lastFrame.begin(), canvas.lastFrame.end(),
                         [caret](const DrawCommand& command) { return (command.target.w == 2) == caret; });
        return found == canvas.lastFrame.end() ? -1 : found->target.x;
    };
    for (const Case& c : cases) {
        field.replaceText(c.text);
        stage.draw();
        EXPECT_EQ(drawn(false), c.lettersAt) << c.text;
        EXPECT_EQ(drawn(true), c.caretAt) << c.text;
    }
}

TEST_F(Input, AnInputMethodsCompositionShowsUnderlinedAtTheCaretUntilItIsCommitted) {
    auto& field = root.add<TextField>("", {0, 0, 200, 50}, TextStyle{}, "Ōe", 4);
    const auto underline = [this]() -> std::optional<PixelRect> {
        stage.draw();
        for (const DrawCommand& command : canvas.lastFrame) {
            if (command.target.h == 2) return command.target;
        }
        return std::nullopt;
    };
    press(10, 10);
    EXPECT_FALSE(underline());
    const double end = field.caret().centre().x;

    field.compose("shan", 4);
    EXPECT_EQ(field.readout().text, "Ōeshan");
    EXPECT_EQ(field.text, "Ōe");
    const std::optional<PixelRect> composition = underline();
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->w, 40) << "under its four letters, each 10 wide";
    EXPECT_GT(composition->x, end - 10);
    EXPECT_EQ(field.caret().centre().x, composition->x + composition->w) << "at its end";
    field.compose("shan", 1);
    EXPECT_EQ(underline(), composition);
    EXPECT_EQ(field.caret().centre().x, composition->x + 10) << "after its first letter";

    field.type("山");
    EXPECT_EQ(field.readout().text, "Ōe山");
    EXPECT_FALSE(underline()) << "committed";
    field.compose("da", 2);
    EXPECT_TRUE(underline());
    field.compose("", 0);
    EXPECT_FALSE(underline()) << "emptied";
    field.compose("da", 2);
    press(300, 10);
    EXPECT_EQ(field.readout().text, "Ōe山");
    EXPECT_FALSE(underline()) << "gone with the keyboard";
}

TEST_F(Input, ACompositionIsUnderlinedWhereItsLettersStand) {
    struct Case {
        const char* text;
        const char* composition;
        int caretAt;          ///< in its characters, as the input method says
        int lettersLeftOfIt;  ///< each 10 wide
        int lettersLeftOfTheCaret;
    };
    const Case cases[] = {
        {"Gold ", "kan", 1, 5, 6},
        {"D.", "\u05DB\u05D4\u05DF", 1, 2, 4},  // כהן after Latin: drawn from its right
        {"\u05DB\u05D4\u05DF", "da", 2, 0, 2},  // Latin after Hebrew, which leads the line: on its left
        {"\u05DB\u05D4\u05DF FC", "\u6F22", 1, 2, 3},  // 漢 ends the Latin run on the left, "FC漢 כהן"
        {"\u05DB\u05D4\u05DF", "\u05D0\u05D1", 1, 0, 1},  // אב, the line's end on its left
    };
    auto& field = root.add<TextField>("", {100, 0, 400, 50}, TextStyle{}, "", 20);
    field.focused = true;
    for (const Case& c : cases) {
        field.replaceText(c.text);
        field.compose(c.composition, c.caretAt);
        stage.draw();
        const auto underline = std::find_if(canvas.lastFrame.begin(), canvas.lastFrame.end(),
                                            [](const DrawCommand& command) { return command.target.h == 2; });
        ASSERT_NE(underline, canvas.lastFrame.end()) << c.text;
        EXPECT_EQ(underline->target.x, 100 + c.lettersLeftOfIt * 10) << c.text;
        EXPECT_EQ(underline->target.w, characterCount(c.composition) * 10) << c.text;
        EXPECT_EQ(field.caret().centre().x, c.lettersLeftOfTheCaret * 10) << c.text;  // in its own units
    }
}

TEST_F(Input, TheSelectedEndOfTheTextStandsOutWhereItsLettersAreDrawnWithNoCaret) {
    struct Case {
        const char* text;
        const char* selected;
        std::vector<PixelRect> boxes;  ///< letters 10 wide and blanks 5, from 100 on
    };
    const Case cases[] = {
        {"Marlow", "ow", {{140, 0, 20, 20}}},
        {"Marlow", "Marlow", {{100, 0, 60, 20}}},
        {"Abc ", "Abc ", {{130, 0, 5, 20}, {100, 0, 30, 20}}},  // the blank, where the caret stood behind it
        // Hebrew that ends a line led by Latin reads from its right, so its last letter is the run's inner
        // end.
        {"FC \u05DB\u05D4\u05DF", "\u05DF", {{130, 0, 10, 20}}},
        {"FC \u05DB\u05D4\u05DF", " \u05DB\u05D4\u05DF", {{120, 0, 40, 20}}},
        // A line led by Hebrew ends on its left, and Latin that ends it reads from its left.
        {"\u05DB\u05D4\u05DF", "\u05DF", {{100, 0, 10, 20}}},
        {"\u05DB\u05D4\u05DF FC", "C", {{110, 0, 10, 20}}},
        {"\u05DB\u05D4\u05DF ", " ", {{100, 0, 5, 20}}},  // the blank pushed the letters to 105
    };
    auto& field = root.add<TextField>("", {100, 0, 400, 20}, TextStyle{}, "", 20);
    field.focused = true;
    for (const Case& c : cases) {
        field.replaceText(c.text);
        field.selectEnding(c.selected);
        ASSERT_EQ(field.selection(), c.selected) << c.text;
        stage.draw();
        std::vector<PixelRect> boxes;
        for (const DrawCommand& command : canvas.lastFrame) {
            if (command.image == kNoImage) boxes.push_back(command.target);
        }
        EXPECT_EQ(boxes, c.boxes) << c.text << ": the caret hides while letters are selected";
    }
    field.replaceText("Marlow");
    field.selectAll();
    stage.draw();
    EXPECT_TRUE(std::ranges::any_of(canvas.lastFrame, [](const DrawCommand& command) {
        return command.image != kNoImage && command.clip == PixelRect{100, 0, 60, 20};
    })) << "the selected letters drawn again on the highlight";
}

TEST_F(Input, ASelectionIsWholeLettersAtTheEndAndGoesWithAPressTypingOrTheKeyboard) {
    auto& field = root.add<TextField>("", {0, 0, 200, 50}, TextStyle{}, "Abc\U0001F1E9\U0001F1EA", 16);
    press(10, 10);
    release(10, 10);
    field.selectEnding("\U0001F1EA");
    EXPECT_EQ(field.selection(), "\U0001F1E9\U0001F1EA") << "a flag is one letter";
    for (const char* ending : {"", "b", "Abd"}) {
        field.selectEnding(ending);
        EXPECT_EQ(field.selection(), "") << ending;
    }

    field.replaceText("Marlow");
    field.selectEnding("ow");
    field.compose("in", 2);
    EXPECT_EQ(field.readout().text, "Marlin") << "a composition takes the selection's place";
    field.compose("", 0);
    EXPECT_EQ(field.selection(), "ow") << "and gives it back when dropped";
    field.type("in");
    EXPECT_EQ(field.text, "Marlin");
    EXPECT_EQ(field.selection(), "");

    field.selectAll();
    press(10, 10);
    EXPECT_EQ(field.selection(), "") << "a press puts the caret back";
    field.selectAll();
    press(300, 10);
    EXPECT_EQ(stage.focusedField(), nullptr);
    EXPECT_EQ(field.selection(), "") << "gone with the keyboard";
}

TEST_F(Input, AHeldFingerScrollsAListAndThenSelectsNoRow) {
    auto& list = root.add<ListControl>("", {0, 0, 200, 210}, 70, 3.5);
    std::vector<int> painted;
    list.paintRow = [&](const Painter&, int row) { painted.push_back(row); };
    list.onSelect = [](int) {};
    list.setRowCount(800);

    press(10, 130);
    move(10, 95);
    for (int tick = 0; tick < 3; ++tick) root.advance();
    release(10, 95);
    root.advance();
    EXPECT_DOUBLE_EQ(list.scroll(), 30);
    EXPECT_FALSE(list.selected);

    press(10, 50);
    release(10, 50);
    EXPECT_EQ(list.selected, 1);

    stage.draw();
    EXPECT_EQ(painted, (std::vector{0, 1, 2, 3}));
    list.setRowCount(2);
    EXPECT_EQ(list.scroll(), 0);
}

namespace {

struct NotingPage : Page {
    explicit NotingPage(std::string& log) : log(log) {}
    ~NotingPage() override { log += "gone "; }
    void frameReached(int reached) override { log += "frame" + std::to_string(reached) + ' '; }
    void tick() override { log += "tick "; }
    std::string& log;
};

}  // namespace

TEST_F(Input, SetUpsFollowHandlersAndANewPageGetsNothingOfTheOldGesture) {
    Timeline timeline(stage, root);
    const auto make = [this] { return std::make_shared<NotingPage>(log); };
    timeline.setRuns({{"plays", "scene", 1, 2, make}, {"stands", "scene", 3, 3, make}});
    timeline.moveTo(0);
    timeline.settle();
    for (int tick = 0; tick < 3; ++tick) {
        timeline.advance();
        root.advance();
        timeline.settle();
    }
    EXPECT_EQ(std::exchange(log, {}), "frame1 tick frame2 tick gone frame3 tick ");

    timeline.page()->onPress([&] {
        timeline.moveTo(1);
        log += "handler-ends ";
    });
    press(10, 10);
    timeline.settle();
    addWitness(*timeline.page(), "new", kStage);
    release(10, 10);
    EXPECT_EQ(log, "handler-ends gone frame3 ");
    root.removeChildren();
}

}  // namespace boots
