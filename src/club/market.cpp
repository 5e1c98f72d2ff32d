/*
 * Lists the players of other clubs whom the user may see or buy, and carries out a purchase.
 * scoutReport walks the squads, filters and sorts; buyPlayer asks mayBuy, moves the player's code
 * and the money, and leaves his arrival to joinSquad. The filter, the price text and the verdict
 * share isAffordable, so they agree on what the club can pay. Rows point into the game's player
 * records instead of copying them.
 */
#include "club/market.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace boots {
namespace {

bool passes(const Game& game, const PlayerProfile& profile, const MarketFilter& filter) {
    if (filter.filterSuggest && !isCollected(profile.scoutState)) return false;
    if (filter.filterAfford && !isAffordable(game, profile)) return false;
    return filter.filterPos == Line::None || filter.filterPos == lineLetter(profile.position);
}

/// The stored surname without copying it, which a sort of the whole world would feel.
std::string_view bareSurname(const MarketRow& row) {
    const std::string_view surname = row.profile->surname;
    // One framing character stands at each end of the stored surname, so the view starts at 1 and
    // is two shorter. The surname must not be empty, or substr throws.
    return surname.substr(1, surname.size() - 2);
}

// The comparisons are strict, so rows that tie give false both ways, as std::stable_sort requires.
// Names rise by byte value; the other three keys fall.
bool comesFirst(const MarketRow& a, const MarketRow& b, MarketOrder order) {
    switch (order) {
        case MarketOrder::Name: return bareSurname(a) < bareSurname(b);
        case MarketOrder::Club: return a.place.club > b.place.club;
        case MarketOrder::Ability: return a.profile->overall > b.profile->overall;
        case MarketOrder::Value: return a.profile->marketValue > b.profile->marketValue;
    }
    return false;
}

bool isForSale(const Game& game, MarketPlace place) {
    const PlayerCode code = game.tm[place.club].squad[place.slot];
    return place.club != kUserClub && game.career.isOnMarket(place.club) &&
           isCollectable(code, game.ply[code]) && isCollected(game.ply[code].profile.scoutState);
}

void joinSquad(Game& game, PlayerCode code) {
    Squad& squad = game.atm().squad;
    const int end = numSquad(squad);
    squad[end] = code;
    // The newcomer, put in the first free place, changes with the first man on the bench, who goes
    // to the end; the starters stay where they are. There must be a free place, which mayBuy has
    // checked.
    std::swap(squad[end], squad[kStarters]);
    game.ply[code].squadStats = SquadStats{.joinDay = game.career.day};
    game.ply[code].profile.scoutState = ScoutState::Default;
    // This is the card that waitingStory turns into a headline.
    game.career.joinPly = {.newsFlag = true, .newsPlayer = code, .newsKind = NewsKind::Bought};
    saveBest11(game);
}

}  // namespace

Line nextFilterPos(Line line) {
    // A step of -1 from None has to wrap round to Forward, so Forward must remain the last value
    // of Line.
    return cycled(line, -1, static_cast<int>(Line::Forward) + 1);
}

ScoutReport scoutReport(const Game& game, const MarketFilter& filter) {
    ScoutReport report;
    for (ClubNumber club = 1; club <= maxTm; ++club) {
        for (int slot = 0; slot < kClubSlots; ++slot) {
            const PlayerCode code = game.tm[club].squad[slot];
            const PlayerRecord& player = game.ply[code];
            if (!isCollectable(code, player)) continue;
            // Counted before the market and filter tests, so the total stays the same whatever the
            // filter hides.
            ++report.avaiableAllPly;
            if (game.career.isOnMarket(club) && passes(game, player.profile, filter)) {
                report.rows.push_back({{club, slot}, &player.profile});
            }
        }
    }
    sortRows(report.rows, MarketOrder::Ability);
    return report;
}

bool isAffordable(const Game& game, const PlayerProfile& profile) {
    return isCollected(profile.scoutState) && profile.marketValue <= game.atm().teamInfo.money;
}

std::vector<MarketRow> buyablePlayers(const Game& game) {
    return scoutReport(game, {.filterAfford = true}).rows;
}

void sortRows(std::vector<MarketRow>& rows, MarketOrder order) {
    std::stable_sort(rows.begin(), rows.end(),
                     [order](const MarketRow& a, const MarketRow& b) { return comesFirst(a, b, order); });
}

std::string_view newCardTag(const PlayerProfile& profile) {
    return profile.scoutState == ScoutState::NewCard ? "(NEW)" : "";
}

std::string priceText(const Game& game, const PlayerProfile& profile) {
    if (!isCollected(profile.scoutState)) return "";
    return fmt::format("${}{}", profile.marketValue, isAffordable(game, profile) ? " (can buy)" : "");
}

BuyVerdict mayBuy(const Game& game, MarketPlace place) {
    if (!isForSale(game, place)) return BuyVerdict::NotForSale;
    // Price is tested before room, so a user short of both is told TooDear.
    if (!isAffordable(game, game.playerAt(game.tm[place.club], place.slot).profile))
        return BuyVerdict::TooDear;
    return numSquad(game.atm().squad) >= maxPly ? BuyVerdict::SquadFull : BuyVerdict::Allowed;
}

bool buyPlayer(Game& game, MarketPlace place) {
    if (mayBuy(game, place) != BuyVerdict::Allowed) return false;
    TeamRecord& vendor = game.tm[place.club];
    // AICode1 takes over the vendor's slot, so his other players keep their slot numbers.
    const PlayerCode code = std::exchange(vendor.squad[place.slot], AICode1);
    const int price = game.ply[code].profile.marketValue;
    game.atm().teamInfo.money -= price;
    vendor.teamInfo.money += price;
    joinSquad(game, code);
    return true;
}

}  // namespace boots
