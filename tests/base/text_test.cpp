#include "base/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace boots {

TEST(Text, IsCutByCharactersNeverBytes) {
    EXPECT_EQ(characterCount("Žižek"), 5);
    EXPECT_EQ(characters("Žižek", 1, 2), "iž");
    EXPECT_EQ(characters("山田", 1, 10), "田");
    EXPECT_EQ(characters("ab", 2, 1), "");
    EXPECT_EQ(characters("ab", 0, -1), "");
}

TEST(Text, BrokenSequencesAreReplaced) {
    EXPECT_EQ(validText("a\xFFz\xE5"), "a\uFFFDz\uFFFD");
    EXPECT_EQ(characterCount("\xC3"), 1);
}

TEST(Text, TrimsBlanksOfEveryWidth) {
    EXPECT_EQ(trimmed(" \u3000van Hoek \t"), "van Hoek");
    EXPECT_EQ(trimmed(" \u3000 "), "");
}

TEST(Text, UpperCaseKnowsThreeAlphabets) {
    EXPECT_EQ(upperCase("añçłšž ωж ё 山1"), "AÑÇŁŠŽ ΩЖ Ё 山1");
}

TEST(Text, UpperCaseFollowsUnicodesFullMapping) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nguyễn Thị Phượng", "NGUYỄN THỊ PHƯỢNG"},  // Latin Extended Additional, ơ and ư
        {"Nguye\u0302\u0303n", "NGUYỄN"},            // composed as it is capitalised
        {"Straße ŉ ﬁ", "STRASSE ʼN FI"},
        {"ǆ ǅ ÿ ı ſ", "Ǆ Ǆ Ÿ I S"},
        {"Ǉ 山 ١٢", "Ǉ 山 ١٢"},
    };
    for (const auto& [text, capitals] : cases) EXPECT_EQ(upperCase(text), capitals) << text;
}

TEST(Text, GreekCapitalsAreWrittenWithoutAccentsAsGreeksWriteThem) {
    std::ifstream table(BOOTS_GREEK_CAPITALS);
    ASSERT_TRUE(table);
    int rows = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        std::string capitals;
        std::getline(fields, name, '\t');
        std::getline(fields, capitals, '\t');
        EXPECT_EQ(upperCase(name), capitals) << name;
        ++rows;
    }
    EXPECT_GT(rows, 10);
    // Marks typed apart from their letters, as the table's names would be in the decomposed form.
    EXPECT_EQ(upperCase("Μα\u0301ιος Ἀ\u0301ι \u0390 η\u0301"), "ΜΑΪΟΣ ΑΪ Ϊ Ή");
    EXPECT_EQ(upperCase("ω\u0313\u0345 α\u0344"), "ΩΙ Α\u0308");
}

TEST(Text, IsComposedAsAKeyboardWithTheLettersWouldGiveIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nguye\u0302\u0303n", "Nguyễn"},
        {"Jose\u0301 Ca\u0300", "José Cà"},
        {"a\u0302\u0323 a\u0323\u0302", "ậ ậ"},  // the marks in either order
        {"A\u030A\u0301", "Ǻ"},                  // a composite that composes again
        {"\u1112\u1161\u11AB\u1100\u1173\u11AF", "한글"},
        {"\u1100\u1161 \uAC00\u11A8", "가 각"},
        {"\u0958 \u0915\u093C", "\u0915\u093C \u0915\u093C"},  // excluded from composition
        {"\u212B \u2126", "Å Ω"},                              // singletons give way to the letters
        {"e\u0301\u0301 \u0301e", "é\u0301 \u0301e"},          // a mark with no letter before it stays
        {"Ōe 山田", "Ōe 山田"},
    };
    for (const auto& [text, composedText] : cases) EXPECT_EQ(composed(text), composedText) << text;
}

TEST(Text, IsCutOnlyBetweenGraphemeClusters) {
    struct Case {
        const char* text;
        int count;
        const char* cut;
    };
    const Case cases[] = {
        {"Cafe\u0301", 4, "Caf"},  // é as e and an accent
        {"Cafe\u0301", 5, "Cafe\u0301"},
        {"\u092E\u0915\u094D\u0932", 3, "\u092E"},  // क्ल is one conjunct
        {"\u092E\u0915\u094D\u0932", 4, "\u092E\u0915\u094D\u0932"},
        {"\u0915\u094D\u200D", 2, ""},  // a virama and a joiner still join on
        {"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 3, "\U0001F1E9\U0001F1EA"},  // two flags
        {"A\U0001F469\u200D\U0001F469\u200D\U0001F467", 4, "A"},                  // a family
        {"\u1100\u1161\u11A8", 2, ""},
        {"\r\nb", 1, ""},
        {"Ab", 9, "Ab"},
        {"Ab", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutCharacters(c.text, 0, c.count), c.cut) << c.text << ' ' << c.count;

    const std::pair<const char*, const char*> initials[] = {
        {"\u0915\u094D\u0937\u093F\u0924\u093F\u091C", "\u0915\u094D\u0937\u093F"},  // क्षि
        {"\U0001F1E9\U0001F1EAx", "\U0001F1E9\U0001F1EA"},
        {"\u0E01\u0E33\u0E41", "\u0E01\u0E33"},  // Thai กำ
        {"E\u0301mile", "E\u0301"},
    };
    for (const auto& [name, cluster] : initials) EXPECT_EQ(clusterAt(name, 0), cluster) << name;
    EXPECT_EQ(clusterAt("Cafe\u0301", 4), "e\u0301") << "the whole cluster that holds the character";
    EXPECT_EQ(clusterAt("Ab", 2), "");
}

}  // namespace boots
