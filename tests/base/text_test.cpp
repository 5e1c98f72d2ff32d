#include "base/text.h"

#include <gtest/gtest.h>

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

}  // namespace boots
