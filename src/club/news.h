#pragma once

#include <optional>
#include <string>

#include "state/game.h"

namespace boots {

/// A news card, ready to show.
struct NewsStory {
    PlayerCode player;
    NewsKind kind;
    bool isWelcome;  ///< the manager's own arrival, which comes before all other news of a career
    std::string headline;

    bool isArrival() const { return kind == NewsKind::Given || kind == NewsKind::Bought; }
};

enum class AfterNews { Hub, Training, League, MoreNews };

/// Clears away what the last match left: the friendly and the change kit.
void returnToClub(Game& game);

/// Nothing when no card is waiting.
std::optional<NewsStory> waitingStory(const Game& game);

/// Where the week begins when no card is waiting.
AfterNews routeWithoutNews(const CareerState& career);

/// The user has read the waiting story.
AfterNews dismissStory(CareerState& career);

}  // namespace boots
