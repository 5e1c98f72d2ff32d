/*
 * Checks how a player's name is stored, shortened and accepted, and how a division number becomes
 * a label. Stored names carry a blank at each end, which the shortened form drops. Typed surnames
 * come back with that frame or are refused.
 */
#include "data/player.h"

#include <gtest/gtest.h>

#include "data/leagues.h"

namespace boots {

TEST(Names, ShortTextsGiveEmptyParts) {
    for (const char* name : {"", " "}) {
        EXPECT_EQ(unframed(name), "");
        EXPECT_EQ(initial(name), "");
    }
    EXPECT_EQ(shortName({.surname = " Ōe ", .givenName = " Émile "}), "É. Ōe");
}

TEST(Names, TheInitialIsTheFirstGraphemeCluster) {
    const std::pair<const char*, const char*> cases[] = {
        {" \u0915\u094D\u0937\u093F\u0924\u093F\u091C ", "\u0915\u094D\u0937\u093F. Rao"},  // क्षि
        {" \U0001F1E9\U0001F1EA ", "\U0001F1E9\U0001F1EA. Rao"},
        {" \u0E01\u0E33\u0E41 ", "\u0E01\u0E33. Rao"},
        {" E\u0301mile ", "E\u0301. Rao"},
    };
    for (const auto& [givenName, shown] : cases) {
        EXPECT_EQ(shortName({.surname = " Rao ", .givenName = givenName}), shown);
    }
}

TEST(Names, ASurnameThatWouldBlankTheRowIsRefused) {
    // Texts that hold only blanks, the ideographic one included, or that read as the number zero
    // are refused, while 007 and 0a pass below.
    for (const char* typed : {"", "   ", "\u3000", "0", " 00 ", "0  ", "-0", "0.0"}) {
        EXPECT_FALSE(acceptedSurname(typed)) << typed;
    }
    for (const char* typed : {"O", "Ng", "007", "0a", "-", "山", "van  Hoek"}) {
        EXPECT_EQ(acceptedSurname(typed), framed(typed));
    }
    EXPECT_EQ(acceptedSurname("  van Hoek "), " van Hoek ");
    EXPECT_EQ(acceptedSurname("Hoek  "), " Hoek ") << "a phone keyboard's trailing blank is dropped";
    EXPECT_EQ(acceptedSurname("\u3000Ōe"), " Ōe ");
}

TEST(Divisions, AreNamedInBandsOfFourAndSixClubs) {
    // Band edges: 1 to 4 are J-2, the six from 5 to 10 are J-1, and 11 starts the next.
    const std::pair<int, const char*> cases[] = {{1, "J-2"},  {4, "J-2"}, {5, "J-1"}, {10, "J-1"},
                                                 {11, "I-2"}, {66, "A"},  {73, "S"},  {80, "SS"}};
    for (const auto& [legDivision, name] : cases) EXPECT_EQ(textlegDiv(legDivision), name);
}

}  // namespace boots
