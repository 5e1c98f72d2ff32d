#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace boots {

/// Where a player stands in another club or in the free-agent pool.
struct MarketPlace {
    ClubNumber club = 0;
    int slot = 0;

    bool operator==(const MarketPlace&) const = default;
};

/// What the market shows. The defaults are those of every arrival.
struct MarketFilter {
    bool filterSuggest = true;    ///< only collected players
    bool filterAfford = false;    ///< only collected players whom the club can pay for
    Line filterPos = Line::None;  ///< only this line; None for any
};

/// Any, forwards, midfield, defence, goal, and round again.
Line nextFilterPos(Line line);

struct MarketRow {
    MarketPlace place;
    const PlayerProfile* profile = nullptr;
};

struct ScoutReport {
    std::vector<MarketRow> rows;  ///< those who pass the filter, best first; good until the next loading pass
    int avaiableAllPly = 0;       ///< every real player of the other clubs, shown or not
};

ScoutReport scoutReport(const Game& game, const MarketFilter& filter);

/// Collected, and no dearer than the club's money. Whether the squad has room is not asked.
bool isAffordable(const Game& game, const PlayerProfile& profile);

/// Every player on the market who is affordable, best first.
std::vector<MarketRow> buyablePlayers(const Game& game);

/// In the order of the sort buttons.
enum class MarketOrder { Name, Club, Ability, Value };

/// Rows that tie keep their order.
void sortRows(std::vector<MarketRow>& rows, MarketOrder order);

/// "(NEW)", to follow the name of a player collected in the last match; empty for the rest.
std::string_view newCardTag(const PlayerProfile& profile);

/// "$580" or "$580 (can buy)"; empty for a player who has not been collected.
std::string priceText(const Game& game, const PlayerProfile& profile);

enum class BuyVerdict { Allowed, NotForSale, TooDear, SquadFull };

BuyVerdict mayBuy(const Game& game, MarketPlace place);

/// Puts him first on the bench. Changes nothing, and says so, unless the purchase is allowed.
bool buyPlayer(Game& game, MarketPlace place);

}  // namespace boots
