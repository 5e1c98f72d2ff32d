#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/game.h"

// Listing, releasing and selling the user's players. A `slot` is a lineup slot of the user's club.
namespace boots {

inline bool isListed(const PlayerRecord& player) {
    return player.profile.scoutState == ScoutState::Listed;
}

/// Whether he has played well enough for a club to ask for him, listed or not.
bool formDrawsOffer(const CareerState& career, const PlayerRecord& player);

/// The players, in slot order, for whom a club has asked although they are not listed.
std::vector<PlayerCode> unlistedOffers(const Game& game);

/// The price that the squad list shows. A sale pays `offerAmount` instead.
int askingPrice(const PlayerProfile& profile);

/// What a sale would pay now; nothing while no offer stands.
std::optional<int> offerAmount(const Game& game, int slot);

/// The club has no player beyond its eleven.
bool isSquadLacking(const Game& game);

bool mayList(const Game& game, int slot);
bool mayRelease(const Game& game, int slot);
bool maySell(const Game& game, int slot);

// Each of these three changes nothing, and says so, where its question above is answered with no.
bool toggleListing(Game& game, int slot);
bool releasePlayer(Game& game, int slot);
bool sellPlayer(Game& game, int slot);

enum class SaleState { NotListed, Listed, Offered };

struct SquadRow {
    int slot = 0;
    const PlayerRecord* player = nullptr;
    SquadStats stats;
    SaleState saleState = SaleState::NotListed;
};

/// In the order of the sort buttons.
enum class SquadOrder { Goal, Asst, Rating, Ability, Price, Age, Played };

/// Everyone but the user's own player, in slot order. The rows last until the next loading pass.
std::vector<SquadRow> squadRows(const Game& game);

/// Rows that tie keep their order.
void sortRows(std::vector<SquadRow>& rows, SquadOrder order);

/// "", "$480 Listed" or "$480 Offered".
std::string priceText(const SquadRow& row);

}  // namespace boots
