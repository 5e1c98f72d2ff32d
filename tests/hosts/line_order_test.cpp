#include "hosts/native/line_order.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace boots {
namespace {

struct Drawn {
    std::string text;  ///< in reading order, as HarfBuzz is given it
    bool rightToLeft;
    bool operator==(const Drawn&) const = default;
};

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

}  // namespace
}  // namespace boots
