/*
 * Decides what may be done with each of the user's players and carries it out. The questions rest
 * on offerAmount() and the squad's size, and the three actions ask them again before they touch
 * anything. Release and sale both end in leaveSquad(), which can move another player into the
 * freed slot, so slots and rows read earlier must be fetched anew.
 */
#include "club/squad.h"

#include <fmt/format.h>

#include <algorithm>

namespace boots {
namespace {

constexpr int kLowestOffer = 50;

int downToTens(double dollars) {
    // The cast cuts off the fraction: 487 becomes 48.7, then 48 and then 480.
    return static_cast<int>(dollars / 10) * 10;
}

/// Goals and assists raise the offer; age lowers it.
int offerForForm(const PlayerRecord& player) {
    const SquadStats stats = player.squadStats.value_or(SquadStats{});
    // A market value of 805, 6 goals and assists together and age 25 give 644 + 60 - 150 = 554, so
    // 550. An old player of low value can fall below zero, which offerAmount() lifts to
    // kLowestOffer.
    return downToTens(0.8 * player.profile.marketValue + 10 * (stats.goalTotal + stats.assistTotal) -
                      10 * (player.profile.age - 10));
}

int offerForListing(const PlayerRecord& player) {
    return downToTens(player.profile.marketValue * 0.4);
}

bool isHiredPlayer(PlayerCode code) {
    return code != emptyCode && code != userCode;
}

/// A purchase leaves a filler in the pool, and his place counts as free. A full pool takes nobody.
void joinFreeAgents(Game& game, PlayerCode code) {
    Squad& pool = game.tm[freeTm].squad;
    for (int slot = 0; slot < kClubSlots; ++slot) {
        if (pool[slot] != emptyCode && !isFiller(pool[slot])) continue;
        pool[slot] = code;
        // Also wipes a Listed mark, which is held in the same field.
        game.ply[code].profile.scoutState = ScoutState::NotCollected;
        return;
    }
}

/// The last player of the bench takes the leaver's slot, so the squad stays packed.
void leaveSquad(Game& game, int slot, NewsKind why) {
    Squad& squad = game.atm().squad;
    // The news must be noted before the slot is overwritten, because it takes the player's code
    // from there.
    game.career.joinPly = {.newsFlag = true, .newsPlayer = squad[slot], .newsKind = why};
    const int last = numSquad(squad) - 1;
    // If the leaver is himself the last, this copies him onto himself and the next line clears
    // him.
    squad[slot] = squad[last];
    squad[last] = emptyCode;
    saveBest11(game);
}

SaleState saleState(const Game& game, int slot) {
    // An offer is looked for first, as it can stand for a player who is not listed.
    if (offerAmount(game, slot)) return SaleState::Offered;
    return isListed(game.playerAt(game.atm(), slot)) ? SaleState::Listed : SaleState::NotListed;
}

/// The higher, the nearer the top.
double standing(const SquadRow& row, SquadOrder order) {
    switch (order) {
        case SquadOrder::Goal: return row.stats.goalTotal;
        case SquadOrder::Asst: return row.stats.assistTotal;
        case SquadOrder::Rating: return meanRating(*row.player);
        case SquadOrder::Ability: return row.player->profile.overall;
        // Groups the players for sale above the others; the amount plays no part.
        case SquadOrder::Price: return row.saleState == SaleState::NotListed ? 0 : 1;
        // Negated, so the youngest come first.
        case SquadOrder::Age: return -row.player->profile.age;
        case SquadOrder::Played: return row.stats.appearances;
    }
    return 0;
}

}  // namespace

bool formDrawsOffer(const CareerState& career, const PlayerRecord& player) {
    return meanRating(player) > career.canSell;
}

std::vector<PlayerCode> unlistedOffers(const Game& game) {
    std::vector<PlayerCode> wanted;
    for (const SquadRow& row : squadRows(game)) {
        if (!isListed(*row.player) && formDrawsOffer(game.career, *row.player)) {
            wanted.push_back(game.atm().squad[row.slot]);
        }
    }
    return wanted;
}

int askingPrice(const PlayerProfile& profile) {
    return downToTens(profile.marketValue * 0.6);
}

std::optional<int> offerAmount(const Game& game, int slot) {
    const PlayerCode code = game.atm().squad[slot];
    if (!isHiredPlayer(code)) return std::nullopt;
    const PlayerRecord& player = game.ply[code];
    // Good form is tested first, so a listed player in form gets the form offer even when he is
    // also career.seller.
    if (formDrawsOffer(game.career, player)) return std::max(offerForForm(player), kLowestOffer);
    if (isListed(player) && game.career.seller == code)
        return std::max(offerForListing(player), kLowestOffer);
    return std::nullopt;
}

bool isSquadLacking(const Game& game) {
    return numSquad(game.atm().squad) <= kStarters;
}

bool mayList(const Game& game, int slot) {
    return isHiredPlayer(game.atm().squad[slot]) && !isSquadLacking(game);
}

bool mayRelease(const Game& game, int slot) {
    // A standing offer bars release, so a player is never open to release and sale at once.
    return mayList(game, slot) && !offerAmount(game, slot);
}

bool maySell(const Game& game, int slot) {
    return mayList(game, slot) && offerAmount(game, slot);
}

bool toggleListing(Game& game, int slot) {
    if (!mayList(game, slot)) return false;
    PlayerRecord& player = game.playerAt(game.atm(), slot);
    // Unlisting sets Default, whatever the state was before the listing.
    player.profile.scoutState = isListed(player) ? ScoutState::Default : ScoutState::Listed;
    return true;
}

bool releasePlayer(Game& game, int slot) {
    if (!mayRelease(game, slot)) return false;
    joinFreeAgents(game, game.atm().squad[slot]);
    leaveSquad(game, slot, NewsKind::Released);
    return true;
}

bool sellPlayer(Game& game, int slot) {
    if (!maySell(game, slot)) return false;
    // The amount is read first: clearing the seller or emptying the slot could change what
    // offerAmount() returns.
    game.career.income = offerAmount(game, slot).value_or(0);
    game.atm().teamInfo.money += game.career.income;
    game.career.seller.reset();
    leaveSquad(game, slot, NewsKind::Sold);
    return true;
}

std::vector<SquadRow> squadRows(const Game& game) {
    std::vector<SquadRow> rows;
    for (int slot = 0; slot <= maxPly; ++slot) {
        if (!isHiredPlayer(game.atm().squad[slot])) continue;
        const PlayerRecord& player = game.playerAt(game.atm(), slot);
        rows.push_back({slot, &player, player.squadStats.value_or(SquadStats{}), saleState(game, slot)});
    }
    return rows;
}

void sortRows(std::vector<SquadRow>& rows, SquadOrder order) {
    std::stable_sort(rows.begin(), rows.end(), [order](const SquadRow& a, const SquadRow& b) {
        return standing(a, order) > standing(b, order);
    });
}

std::string priceText(const SquadRow& row) {
    if (row.saleState == SaleState::NotListed) return "";
    return fmt::format("${} {}", askingPrice(row.player->profile),
                       row.saleState == SaleState::Offered ? "Offered" : "Listed");
}

}  // namespace boots
