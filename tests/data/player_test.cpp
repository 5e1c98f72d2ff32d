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

TEST(Names, ASurnameThatWouldBlankTheRowIsRefused) {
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
    const std::pair<int, const char*> cases[] = {{1, "J-2"},  {4, "J-2"}, {5, "J-1"}, {10, "J-1"},
                                                 {11, "I-2"}, {66, "A"},  {73, "S"},  {80, "SS"}};
    for (const auto& [legDivision, name] : cases) EXPECT_EQ(textlegDiv(legDivision), name);
}

}  // namespace boots
