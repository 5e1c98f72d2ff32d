#include "hosts/native/line_order.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "display/fake_canvas.h"
#include "display/text_layout.h"

namespace boots {
namespace {

struct Drawn {
    std::string text;  ///< in reading order, as HarfBuzz is given it
    bool rightToLeft;
    bool operator==(const Drawn&) const = default;
};

void PrintTo(const Drawn& run, std::ostream* out) {
    *out << '"' << run.text << '"' << (run.rightToLeft ? " from the right" : "");
}

struct OrderCase {
    const char* line;
    std::vector<int> fonts;  ///< of each character; none for one font throughout
    std::vector<Drawn> fromTheLeft;
};

std::vector<Drawn> drawn(const OrderCase& example) {
    const std::u32string characters = decode(example.line);
    std::vector<int> fonts = example.fonts;
    fonts.resize(characters.size(), 0);
    std::vector<Drawn> runs;
    for (const TextRun& run : orderedRuns(characters, fonts)) {
        runs.push_back({encode(std::u32string_view(characters).substr(run.begin, run.end - run.begin)),
                        run.rightToLeft});
    }
    return runs;
}

TEST(LineOrder, PutsRightToLeftWordsAndTheirNumbersInReadingOrder) {
    const OrderCase cases[] = {
        {"Okafor", {}, {{"Okafor", false}}},
        {"כהן", {}, {{"כהן", true}}},
        // A number after Hebrew belongs to it: it stands to the left of the word, and reads left to right.
        {"כהן 10", {}, {{"10", false}, {"כהן ", true}}},
        {"Dan כהן 10", {}, {{"Dan ", false}, {"10", false}, {"כהן ", true}}},
        {"محمد 7", {}, {{"7", false}, {"محمد ", true}}},
        // Latin after the Hebrew keeps its place on the right, and the line still begins on the left.
        {"כהן FC", {}, {{"כהן", true}, {" FC", false}}},
        // Runs of other fonts within a right-to-left word turn with it.
        {"ד. כהן", {1, 0, 0, 1, 1, 1}, {{"כהן", true}, {". ", true}, {"ד", true}}},
    };
    for (const OrderCase& example : cases) {
        EXPECT_EQ(drawn(example), example.fromTheLeft) << example.line;
    }
}

TEST(LineOrder, KeepsAnIsolatedNameToItselfInTheSentenceAroundIt) {
    const struct {
        std::string line;
        std::vector<Drawn> fromTheLeft;
    } cases[] = {
        // The minute stays after the surname, and the next scorer after it.
        {isolated("D.כהן") + "(26'), " + isolated("J.Marlow") + "(64')",
         {{"\u2068", false},
          {"D.", false},
          {"כהן", true},
          {"\u2069(26'), \u2068", false},
          {"J.Marlow", false},
          {"\u2069(64')", false}}},
        // The blanks of a stored surname stay in the sentence, between the title and the name.
        {"Mr." + isolated(" כהן "), {{"Mr. \u2068", false}, {"כהן", true}, {"\u2069 ", false}}},
        // A surname that turns everything after it round turns nothing outside itself.
        {isolated("Mr. Ev\u202Eil") + " JOINS " + isolated("REDS") + "!",
         {{"\u2068", false},
          {"Mr. Ev\u202E", false},
          {"il", true},
          {"\u2069 JOINS \u2068", false},
          {"REDS", false},
          {"\u2069!", false}}},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(drawn({example.line.c_str(), {}, {}}), example.fromTheLeft) << example.line;
    }
}

TEST(LineOrder, PutsTheEllipsisOfACutNameWhereItsLastWordEnds) {
    const struct {
        const char* name;
        std::vector<Drawn> fromTheLeft;
    } cases[] = {
        {"Featherstonehaugh", {{"Featherst…", false}}},
        // A right-to-left word ends on its left, in a name that it leads as in one that it ends.
        {"אברהם אבולעפיה", {{"\u2067", false}, {"אברהם אבו…", true}, {"\u2069", false}}},
        {"عبد الرحمن الحسيني", {{"\u2067", false}, {"عبد الرحم…", true}, {"\u2069", false}}},
        {"D. כהן-לוינשטיין", {{"D. ", false}, {"כהן-ל…\u200F", true}}},
        // Cut in a word that reads from left to right, it stays on the word's right whatever came before.
        {"כהן Featherstone", {{"\u2067", false}, {"Feat…\u200E", false}, {"כהן ", true}, {"\u2069", false}}},
    };
    FakeCanvas canvas;
    ImageCache metrics(canvas);
    constexpr Rect kBox{0, 0, 40, 40};  // ten characters at 16 units, squeezed to a half
    for (const auto& example : cases) {
        const std::string cut = layOutText(metrics, example.name, kBox, {.size = 16}).lines.front().text;
        EXPECT_EQ(drawn({cut.c_str(), {}, {}}), example.fromTheLeft) << example.name;
    }
}

/// As a name reads on its own, in a sentence's isolate or, but for the isolates that it holds, a browser's
/// field with dir=auto: in the direction of its first letter that has one.
TEST(LineOrder, PutsALabelInTheDirectionOfItsFirstStrongLetter) {
    const struct {
        const char* label;
        std::vector<Drawn> fromTheLeft;
    } cases[] = {
        {"כהן FC", {{"\u2067", false}, {"FC", false}, {"כהן ", true}, {"\u2069", false}}},
        {"אב CD", {{"\u2067", false}, {"CD", false}, {"אב ", true}, {"\u2069", false}}},
        {"CD אב", {{"CD ", false}, {"אב", true}}},
        {"10 כהן", {{"\u2067", false}, {" כהן", true}, {"10", false}, {"\u2069", false}}},
        {"1860", {{"1860", false}}},
        // The game's own words around an isolated name keep the line from left to right.
        {"Offer: \u2068כהן\u2069", {{"Offer: \u2068", false}, {"כהן", true}, {"\u2069", false}}},
        // An isolate, whichever mark opens it, is passed over to its end: the words after it decide.
        {"\u2068כהן\u2069 scored!!", {{"\u2068", false}, {"כהן", true}, {"\u2069 scored!!", false}}},
        {"\u2068D\u2069 כהן",
         {{"\u2067", false}, {"\u2069 כהן", true}, {"D", false}, {"\u2068", true}, {"\u2069", false}}},
        {"\u2067FC\u2069 כהן",
         {{"\u2067", false}, {"\u2069 כהן", true}, {"FC", false}, {"\u2067", true}, {"\u2069", false}}},
    };
    FakeCanvas canvas;
    ImageCache metrics(canvas);
    for (const auto& example : cases) {
        const std::string line = layOutText(metrics, example.label, {0, 0, 400, 40}, {}).lines.front().text;
        EXPECT_EQ(drawn({line.c_str(), {}, {}}), example.fromTheLeft) << example.label;
    }
}

TEST(LineOrder, KeepsAnIsolatedNameToItselfOnEachLineThatItIsBrokenOver) {
    FakeCanvas canvas;
    ImageCache metrics(canvas);
    constexpr Rect kBox{0, 0, 96, 200};  // twelve characters at 16 units
    const std::string headline = isolated("Mrs. Ann Ev\u202Eil") + " JOINS " + isolated("REDS") + "!";
    std::vector<std::vector<Drawn>> lines;
    for (const TextLine& line : layOutText(metrics, headline, kBox, TextStyle{.size = 16}.wrapped()).lines) {
        lines.push_back(drawn({line.text.c_str(), {}, {}}));
    }
    const std::vector<std::vector<Drawn>> expected{
        {{"\u2068", false}, {"Mrs. Ann", false}},
        // The surname turns only itself round on the line that it begins.
        {{"\u2068", false}, {"Ev\u202E", false}, {"il", true}, {"\u2069 JOINS", false}},
        {{"\u2068", false}, {"REDS", false}, {"\u2069!", false}},
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace boots
