/*
 * Decides which news the user sees and where he goes after it. waitingStory and dismissStory both
 * ask awaitsWelcome, so the story shown and the one dismissed stay in step. The player's news
 * lives in career.joinPly and waits there until its flag is cleared.
 */
#include "club/news.h"

#include <fmt/format.h>

#include "base/text.h"

namespace boots {
namespace {

bool awaitsWelcome(const CareerState& career) {
    return career.day == 0 && !career.temp0;
}

std::string headlineOf(NewsKind kind, const std::string& name, const std::string& club) {
    switch (kind) {
        case NewsKind::Released: return fmt::format("{} left!", isolated(name));
        case NewsKind::Sold: return fmt::format("{} sold!", isolated(name));
        default: return fmt::format("{} joins {}!", isolated(name), isolated(club));
    }
}

}  // namespace

void returnToClub(Game& game) {
    game.career.isFriendly = false;
    game.matchDay.jersey[Side::A] = game.atm().teamInfo.kit;
}

std::optional<NewsStory> waitingStory(const Game& game) {
    const NewsCard& card = game.career.joinPly;
    if (!card.newsFlag) return std::nullopt;

    const std::string& club = game.atm().teamInfo.teamName;
    // On day 0 the user's own welcome goes ahead of the player on the card.
    if (awaitsWelcome(game.career)) {
        const std::string name = "Mr. " + unframed(game.user().profile.surname);
        return NewsStory{userCode, NewsKind::Given, true, headlineOf(NewsKind::Given, name, club)};
    }
    const std::string name = shortName(game.ply[card.newsPlayer].profile);
    return NewsStory{card.newsPlayer, card.newsKind, false, headlineOf(card.newsKind, name, club)};
}

AfterNews routeWithoutNews(const CareerState& career) {
    if (career.challengeMode) return career.trainingPointsLeft() > 0 ? AfterNews::Training : AfterNews::Hub;
    return career.restWeek() ? AfterNews::Training : AfterNews::League;
}

AfterNews dismissStory(CareerState& career) {
    if (awaitsWelcome(career)) {
        // Only the welcome is marked as seen; newsFlag stays set, so the next waitingStory gives
        // the player's story, and dismissing that one leads to the hub.
        career.temp0 = true;
        return AfterNews::MoreNews;
    }
    career.joinPly.newsFlag = false;
    return AfterNews::Hub;
}

}  // namespace boots
