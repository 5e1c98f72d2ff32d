/*
 * Checks which news story is shown first and which screen follows when it is dismissed. A story
 * waits while a card is set in joinPly, waitingStory reads it, and dismissStory clears it and
 * names the next step; routeWithoutNews decides when there is no card.
 */
#include "club/news.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "support/fixtures.h"

namespace boots {
namespace {

TEST(News, TheWelcomeComesBeforeTheFirstCard) {
    Game game = launchedGame();
    game.atm().teamInfo.teamName = "Hivebury ";
    EXPECT_FALSE(waitingStory(game));

    game.career.joinPly = {true, AICode1, NewsKind::Bought};
    // value() throws when no story waits, so a missing one fails the test here.
    EXPECT_EQ(waitingStory(game).value().headline,
              isolated("Mr. Marlow") + " joins " + isolated("Hivebury ") + "!");
    // The first dismissal ends only the welcome; the card set above is still waiting behind it.
    EXPECT_EQ(dismissStory(game.career), AfterNews::MoreNews);
    EXPECT_EQ(waitingStory(game).value().headline,
              isolated("J. Easy") + " joins " + isolated("Hivebury ") + "!");
    EXPECT_EQ(dismissStory(game.career), AfterNews::Hub);
    EXPECT_FALSE(waitingStory(game));
}

TEST(News, AfterTheFirstMatchThereIsNoWelcome) {
    Game game = launchedGame();
    game.career.day = 1;
    // Points earned do not change the way: after a card the hub follows, not training.
    game.career.numUpgradeLimit = 3;
    for (const auto& [kind, headline] : {std::pair{NewsKind::Released, isolated("J. Easy") + " left!"},
                                         {NewsKind::Sold, isolated("J. Easy") + " sold!"}}) {
        game.career.joinPly = {true, AICode1, kind};
        EXPECT_EQ(waitingStory(game).value().headline, headline);
        EXPECT_EQ(dismissStory(game.career), AfterNews::Hub);
    }
}

TEST(News, WithoutACardTheWeekChoosesTheScreen) {
    const CupMode out{.cupStatus = CupStatus::RestWeek};
    // In a season, week 5 leads to the league even with points left, while a rest in that week
    // leads to training. At week 21 the season is over, so the league comes up despite the rest.
    const std::pair<CareerState, AfterNews> cases[] = {
        {{.upgradePointUsed = 1, .numUpgradeLimit = 2}, AfterNews::Training},
        {{.upgradePointUsed = 2, .numUpgradeLimit = 2}, AfterNews::Hub},
        {{.challengeMode = false, .week = 5, .numUpgradeLimit = 2}, AfterNews::League},
        {{.challengeMode = false, .week = 5, .cupMode = out}, AfterNews::Training},
        {{.challengeMode = false, .week = 21, .cupMode = out}, AfterNews::League},
    };
    for (const auto& [career, next] : cases)
        EXPECT_EQ(routeWithoutNews(career), next) << "week " << career.week;
}

}  // namespace
}  // namespace boots
