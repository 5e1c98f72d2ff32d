/*
 * Checks selling, releasing, buying, sorting and filtering players on a small world made by hand.
 * The fixture fills the user's club with players of equal worth, and a test then changes only the
 * fields its rule depends on. Squads hold codes while the records lie in game.ply, so a deal is
 * checked on both sides: which code stands in which slot, and what happened to the money, the
 * stats and the saved line-up. Players for other clubs come from add, which hands out fresh codes.
 */
#include <gmock/gmock.h>

#include "club/market.h"
#include "club/squad.h"

namespace boots {
namespace {

using testing::ElementsAre;

// The user starts in the first slot after the starters, the very slot a purchase takes.
constexpr int kUserSlot = 11;

/// A small world: the user's club holds players 1 .. 13 and himself, and the other clubs whom a test adds.
class Dealing : public testing::Test {
protected:
    Dealing() {
        initGameData(game, 0);
        game.career.canSell = 6.5;
        money() = 1000;
        for (int slot = 0; slot < 14; ++slot) {
            // The user does not use up a code, so slots 0 to 10 hold codes 1 to 11, slots 12 and
            // 13 hold codes 12 and 13, and nextCode ends at 14. The slot must be filled before
            // playerIn can find its record.
            squad()[slot] = slot == kUserSlot ? userCode : nextCode++;
            playerIn(slot).profile = profileWorth(100);
            playerIn(slot).squadStats.emplace();
        }
    }

    static PlayerProfile profileWorth(int value) {
        return {.surname = " Quill ", .givenName = " Rory ", .age = 30, .marketValue = value, .overall = 60};
    }

    Squad& squad() { return game.atm().squad; }
    int& money() { return game.atm().teamInfo.money; }
    PlayerRecord& playerIn(int slot) { return game.playerAt(game.atm(), slot); }

    /// Puts a new player in the club's first empty slot.
    PlayerProfile& add(ClubNumber club, int value = 100, ScoutState state = ScoutState::Collected) {
        // The number of players serves as the index of the first empty slot, which holds only
        // while the squad has no gaps. The code is stored here and counted up on the next line, so
        // that slot and record belong together.
        game.tm[club].squad[numSquad(game.tm[club].squad)] = nextCode;
        PlayerProfile& profile = game.ply[nextCode++].profile;
        profile = profileWorth(value);
        profile.scoutState = state;
        return profile;
    }

    std::vector<ClubNumber> clubsShown(const MarketFilter& filter) const {
        return clubsOf(scoutReport(game, filter).rows);
    }

    // Reduces rows to club numbers, which identify the players in tests that give each club one
    // candidate.
    static std::vector<ClubNumber> clubsOf(const std::vector<MarketRow>& rows) {
        std::vector<ClubNumber> clubs(rows.size());
        std::transform(rows.begin(), rows.end(), clubs.begin(), [](auto& row) { return row.place.club; });
        return clubs;
    }

    // Must stay above game: members are built in the order of declaration, and game is built from
    // the database.
    Database database;
    Game game{database, 1};
    PlayerCode nextCode = 1;
};

// Being the seller brings no offer without a listing, and a listing alone shows a price but no
// offer. A player in form gets an offer without either. The price shown is not the sum paid: a
// value of 40 shows $20 but brings 50.
TEST_F(Dealing, OffersFollowListingAndForm) {
    constexpr SquadStats kNew;
    constexpr SquadStats kAtThreshold{.appearances = 1, .ratingSum = 13};
    constexpr SquadStats kInForm{.appearances = 1, .ratingSum = 14, .goalTotal = 4, .assistTotal = 1};
    const struct {
        int value;
        SquadStats stats;
        bool listed, isSeller;
        const char* price;
        std::optional<int> offer;
    } cases[] = {
        {800, kAtThreshold, false, false, "", {}},       {800, kNew, false, true, "", {}},
        {40, kNew, true, false, "$20 Listed", {}},       {40, kNew, true, true, "$20 Offered", 50},
        {810, kNew, true, true, "$480 Offered", 320},    {800, kInForm, false, false, "$480 Offered", 490},
        {800, kInForm, true, true, "$480 Offered", 490}, {40, kInForm, false, false, "$20 Offered", 50},
    };
    for (const auto& each : cases) {
        playerIn(0).profile.marketValue = each.value;
        playerIn(0).profile.scoutState = each.listed ? ScoutState::Listed : ScoutState::Default;
        playerIn(0).squadStats = each.stats;
        // Otherwise another player is the seller, so the field is set but does not match the row
        // under test.
        game.career.seller = each.isSeller ? squad()[0] : squad()[1];
        EXPECT_EQ(priceText(squadRows(game)[0]), each.price);
        EXPECT_EQ(offerAmount(game, 0), each.offer) << each.price;
        // Sale and release exclude each other: a player with an offer cannot be released.
        EXPECT_EQ(mayRelease(game, 0), !each.offer) << each.price;
    }
}

TEST_F(Dealing, ASaleNeedsAStandingOfferAndEndsIt) {
    const PlayerCode sold = squad()[3];
    const PlayerCode last = squad()[13];
    game.career.seller = sold;
    // He is the seller but not listed, so no offer stands yet.
    EXPECT_FALSE(sellPlayer(game, 3));

    toggleListing(game, 3);
    ASSERT_TRUE(sellPlayer(game, 3));
    EXPECT_EQ(money(), 1050);
    EXPECT_EQ(game.career.income, 50);
    EXPECT_EQ(game.career.seller, std::nullopt);
    EXPECT_EQ(game.career.joinPly.newsPlayer, sold);
    // The last player moves into the freed slot, which keeps the squad without gaps.
    EXPECT_EQ(squad()[3], last);
    EXPECT_EQ(game.bestEleven.atmSave, squad());
}

TEST_F(Dealing, AReleaseTakesTheFillerThatAPurchaseLeftInThePool) {
    for (int i = 0; i < kClubSlots; ++i) add(freeTm);
    const Squad fullPool = game.tm[freeTm].squad;
    ASSERT_TRUE(releasePlayer(game, 13));
    // With every slot of the pool taken, the release still succeeds but the pool stays as it was.
    EXPECT_EQ(game.tm[freeTm].squad, fullPool);

    ASSERT_TRUE(buyPlayer(game, {freeTm, 7}));
    // Read before the release, because slot 0 is refilled afterwards.
    const PlayerCode released = squad()[0];
    ASSERT_TRUE(releasePlayer(game, 0));
    EXPECT_EQ(game.tm[freeTm].squad[7], released);
    EXPECT_EQ(mayBuy(game, {freeTm, 7}), BuyVerdict::NotForSale);
}

// Each sort must be stable for the earlier ones to show through. Slots 12 and 2 tie on three
// goals, and the price order puts the listed 12 first; among the goalless, the age order brings
// the 18-year-old in slot 5 ahead of slot 0.
TEST_F(Dealing, SquadOrdersKeepTheLastOrderAmongEquals) {
    playerIn(5).profile.age = 18;
    playerIn(2).squadStats->goalTotal = 3;
    playerIn(12).squadStats->goalTotal = 3;
    toggleListing(game, 12);
    std::vector<SquadRow> rows = squadRows(game);
    for (const SquadOrder order : {SquadOrder::Price, SquadOrder::Age, SquadOrder::Goal})
        sortRows(rows, order);
    // The squad has 14 members, but the user gets no row.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_THAT((std::array{rows[0].slot, rows[1].slot, rows[2].slot, rows[3].slot}),
                ElementsAre(12, 2, 5, 0));
}

TEST_F(Dealing, FiltersNarrowTheMarketButNotItsCount) {
    add(1, 1000).position = Position::GK;
    add(2, 1010).position = Position::MD;
    add(3, 100, ScoutState::NotCollected).position = Position::FC;
    add(79).position = Position::DC;
    add(4).surname = " ";
    game.tm[5].squad[0] = AICode2;
    game.ply[AICode2].profile = game.playerAt(game.tm[1], 0).profile;

    // Clubs 1, 2, 3 and 79 count. The blank surname in club 4, the filler in club 5 and the user's
    // own players do not.
    EXPECT_EQ(scoutReport(game, {}).avaiableAllPly, 4);
    EXPECT_THAT(clubsShown({}), ElementsAre(1, 2));
    EXPECT_THAT(clubsShown({.filterSuggest = false}), ElementsAre(1, 2, 3));
    // Drops club 2, whose player costs 1010 against 1000 in hand, and also the uncollected player
    // of club 3, although he is worth only 100.
    EXPECT_THAT(clubsShown({.filterSuggest = false, .filterAfford = true}), ElementsAre(1));

    game.career.tempunlockClassic = true;
    MarketFilter filter{.filterSuggest = false};
    // The position filter steps from none through forwards, midfielders, defenders and keepers,
    // then back to none. Club 79 appears only since the unlock above.
    for (const ClubNumber club : {3, 2, 79, 1}) {
        filter.filterPos = nextFilterPos(filter.filterPos);
        EXPECT_THAT(clubsShown(filter), ElementsAre(club));
    }
    EXPECT_EQ(nextFilterPos(filter.filterPos), Line::None);
}

TEST_F(Dealing, SurnamesSortByCharacterCode) {
    ClubNumber club = 0;
    // Listed in the reverse of the expected order. Capitals come before small letters, and the Ö
    // follows both, so "de Wit" stands after "Zemora".
    for (const char* surname : {"Ödberg", "de Wit", "Zemora", "Ash Lee", "Ash"}) {
        add(++club).surname = framed(surname);
    }
    std::vector<MarketRow> rows = scoutReport(game, {}).rows;
    sortRows(rows, MarketOrder::Name);
    EXPECT_THAT(clubsOf(rows), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(Dealing, APurchaseMayTakeTheLastDollarAndPutsHimFirstOnTheBench) {
    game.career.day = 9;
    EXPECT_EQ(priceText(game, add(6, 1010)), "$1010");
    EXPECT_EQ(priceText(game, add(6, 1000, ScoutState::NewCard)), "$1000 (can buy)");
    const PlayerCode bought = game.tm[6].squad[1];
    EXPECT_EQ(mayBuy(game, {6, 0}), BuyVerdict::TooDear);

    ASSERT_TRUE(buyPlayer(game, {6, 1}));
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(game.tm[6].teamInfo.money, 1000);
    // A filler takes the sold player's slot, so the other slots of that club do not shift.
    EXPECT_EQ(game.tm[6].squad[1], AICode1);
    EXPECT_EQ(squad()[kStarters], bought);
    // The newcomer takes the user's slot 11, and the user moves to the first empty one, 14.
    EXPECT_EQ(squad()[14], userCode);
    EXPECT_EQ(game.ply[bought].squadStats, SquadStats{.joinDay = 9});
    EXPECT_EQ(game.ply[bought].profile.scoutState, ScoutState::Default);
    EXPECT_EQ(game.bestEleven.atmSave, squad());
}

}  // namespace
}  // namespace boots
