/*
 * Checks cluster breaks, text directions and formatting characters. The break tests compare lists
 * of cluster ends: breakCase reads the expected ends from a line of the Unicode test file, and
 * clusterEnds gathers the actual ones by calling clusterEnd repeatedly. Ends count code points,
 * not bytes.
 */
#include "base/unicode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace boots {
namespace {

/// A line of the database's own test of cluster breaks: "÷ 0061 × 0308 ÷ 0062 ÷ # comment".
struct BreakCase {
    std::u32string text;
    std::vector<std::size_t> ends;  ///< where each cluster ends
};

// The sample line above gives three characters and the ends 2 and 3. The leading ÷ is skipped
// because the text is still empty, and × adds nothing.
BreakCase breakCase(const std::string& line) {
    BreakCase c;
    // The comment must go first, as std::stoul throws on a word that is not a number.
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) {
        if (word == "÷") {
            if (!c.text.empty()) c.ends.push_back(c.text.size());
        } else if (word != "×") {
            c.text += static_cast<char32_t>(std::stoul(word, nullptr, 16));
        }
    }
    return c;
}

std::vector<std::size_t> clusterEnds(std::u32string_view text) {
    std::vector<std::size_t> ends;
    // Each end is the next start, so the loop finishes only if clusterEnd always moves forward.
    // Two plain letters give 1 and 2.
    for (std::size_t end = 0; end < text.size();) ends.push_back(end = clusterEnd(text, end));
    return ends;
}

}  // namespace

TEST(Unicode, BreaksClustersAsTheDatabasesOwnTestSays) {
    // The macro must be a string literal, since it is joined to the path at compile time.
    std::ifstream file(BOOTS_UNICODE_DATABASE "/auxiliary/GraphemeBreakTest.txt");
    ASSERT_TRUE(file) << "unicode-data is missing";
    int rows = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        const BreakCase c = breakCase(line);
        EXPECT_EQ(clusterEnds(c.text), c.ends) << line;
        ++rows;
    }
    // Without this, a file with no usable rows would pass, having compared nothing.
    EXPECT_GT(rows, 600);
}

TEST(Unicode, JoinsIndicConsonantsAcrossAVirama) {
    const std::pair<std::u32string, std::vector<std::size_t>> cases[] = {
        {U"\u0915\u094D\u0932\u092C", {3, 4}},     // क्ल ब
        {U"\u0915\u094D\u200D\u0937", {4}},        // a joiner between
        {U"\u0915\u093C\u094D\u0937\u093F", {5}},  // a nukta before the virama
        {U"\u0915\u094D\u094D\u0932", {4}},        // two viramas
        {U"\u0915\u0932", {1, 2}},                 // no virama
        {U"\u0915\u094D a", {2, 3, 4}},
        {U"\u0B95\u0BCD\u0BB7", {2, 3}},  // Tamil keeps its virama visible
    };
    for (const auto& [text, ends] : cases) EXPECT_EQ(clusterEnds(text), ends);
}

TEST(Unicode, ClassifiesDirections) {
    // U+05FF is unassigned, but its block defaults to right-to-left.
    const std::pair<char32_t, BidiClass> cases[] = {
        {U'a', BidiClass::Left},         {U'é', BidiClass::Left},       {U'山', BidiClass::Left},
        {U'כ', BidiClass::Right},        {U'ب', BidiClass::Right},      {U'7', BidiClass::EuropeanNumber},
        {U'٣', BidiClass::ArabicNumber}, {U'\u0301', BidiClass::Mark},  {U' ', BidiClass::Neutral},
        {U'.', BidiClass::Neutral},      {U'\u05FF', BidiClass::Right}, {U'\U0001F600', BidiClass::Neutral},
    };
    // The cast lets a failure print the code point in hex, as narrow streams take no char32_t in
    // C++20.
    for (const auto& [character, kind] : cases)
        EXPECT_EQ(bidiClass(character), kind) << std::hex << static_cast<std::uint32_t>(character);
}

// Formatting here is narrower than Unicode's Format category: the soft hyphen U+00AD and the zero
// width space U+200B belong to that category, yet are expected to be false.
TEST(Unicode, TellsFormattingFromWhatIsDrawn) {
    // The joiners, the variation selectors and the marks of direction, each range with its neighbours.
    const std::pair<char32_t, bool> cases[] = {
        {U'\u200B', false}, {U'\u200C', true},     {U'\u200F', true},      {U'\u2010', false},
        {U'\u061C', true},  {U'\u202A', true},     {U'\u202E', true},      {U'\u202F', false},
        {U'\u2065', false}, {U'\u2066', true},     {U'\u2069', true},      {U'\u206A', false},
        {U'\uFE0F', true},  {U'\U000E0100', true}, {U'\U000E01F0', false}, {U'\u00AD', false},
        {U'a', false},      {U'\u0301', false},    {U'כ', false},          {U' ', false},
    };
    for (const auto& [character, formatting] : cases)
        EXPECT_EQ(isFormatting(character), formatting) << std::hex << static_cast<std::uint32_t>(character);
}

}  // namespace boots
