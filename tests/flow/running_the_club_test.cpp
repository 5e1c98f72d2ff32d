/*
 * Runs the club from its hub: buying, selling, releasing, training, videos and settings. Most
 * tests make one change through the pages and pass a check to expectToLast(), which repeats it
 * after a match and after a restart from the same storage. A restart replaces the driver and with
 * it the whole game, so checks keep player codes and plain values and ask for the game anew each
 * time.
 */
#include <gmock/gmock.h>

#include "club/market.h"
#include "playthrough/creation.h"
#include "playthrough/match_day.h"

namespace boots {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Not;

constexpr int kAdvertLoadTicks = 10;
constexpr int kVideoTicks = 100;

/// A new league career at its hub.
class RunningTheClub : public testing::Test {
protected:
    RunningTheClub() {
        launch();
        createCareer(*driver, false);
    }

    // Acts as a restart when a driver already exists: the new one reads the same storage, and the
    // old one is destroyed once the new one stands. References into the old game are invalid from
    // then on.
    void launch() { driver = std::make_unique<Driver>(storage, withDeveloperControls()); }

    Game& game() { return driver->game(); }
    Squad& squad() { return game().atm().squad; }
    int& money() { return game().atm().teamInfo.money; }
    std::string text(std::string_view control) { return driver->text(control); }

    void tap(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) driver->tap(control);
    }

    /// The squad's player whom the card shows.
    PlayerCode playerOnCard() {
        // Matches by surname, in the framed form the profile keeps, and takes the first in the
        // squad who has it. The card must show a member of the squad, as the result is used
        // unchecked.
        return *std::find_if(squad().begin(), squad().end(), [this](PlayerCode code) {
            return game().ply[code].profile.surname == framed(text("txtShowB0"));
        });
    }

    /// Checks now, after the next match, and after a restart.
    void expectToLast(const std::function<void()>& check) {
        check();
        returnToHub(*driver);
        playMatchDay(*driver, FixedResult::Win);
        check();
        // Noted only after the match, which may itself change the money. The restart has to bring
        // back exactly this sum.
        const int moneySaved = money();
        launch();
        returnToHub(*driver);
        check();
        EXPECT_EQ(money(), moneySaved);
    }

    /// Tires the whole squad alike and gives the hub time to fetch a video.
    void tireSquad(double condition) {
        forEachSquadPlayer(game(),
                           [condition](PlayerRecord&, SquadStats& stats) { stats.condition = condition; });
        // Leaves the hub and comes back, so that it opens with the new condition and has ten ticks
        // to load an advert.
        tap({"btnToSell", "btnToMenu"});
        driver->tick(kAdvertLoadTicks);
    }

    /// A bench player's condition from before a match that he sits out, by what he has after it.
    double conditionBefore(const PlayerRecord& player) {
        // On day 0 no match has been played, so nothing was recovered. After one match, a
        // mentality of 5 means 35 recovered, and a condition of 60 gives 25 before it. This holds
        // for a single match only, which is all that expectToLast() plays.
        const int recovered = game().career.day == 0 ? 0 : player.abilities[Ability::Mentality] + 30;
        return conditionOf(player) - recovered;
    }

    MemoryStorage storage;
    std::unique_ptr<Driver> driver;
};

TEST_F(RunningTheClub, APurchaseLasts) {
    playMatchDay(*driver, FixedResult::Win);
    money() = 5000;
    // The place, the player's code and the price are read before the purchase, because buying him
    // empties that place.
    const MarketRow best = scoutReport(game(), {}).rows.at(0);
    const PlayerCode bought = game().tm[best.place.club].squad[best.place.slot];
    const int price = best.profile->marketValue;

    tap({"btnToBuy", "lstSquad.0", "btnSort00", "btn024a3"});
    EXPECT_EQ(text("txtPlyMoney"), "-$" + std::to_string(price));
    tap({"btnBuy"});
    EXPECT_EQ(driver->screen(), "newsScreen");
    EXPECT_EQ(money(), 5000 - price);
    expectToLast([&] {
        // A new player goes to the first place behind the starters.
        EXPECT_EQ(squad()[kStarters], bought);
        EXPECT_THAT(game().tm[best.place.club].squad, Not(Contains(bought)));
    });
}

TEST_F(RunningTheClub, TheMarketSaysWhyBuyIsMissing) {
    playMatchDay(*driver, FixedResult::Win);
    money() = 0;
    tap({"btnToBuy", "lstSquad.0"});
    EXPECT_FALSE(driver->shows("btnBuy"));
    EXPECT_EQ(driver->control("txtSquadFull").frame, 2);

    money() = 5000;
    // Fills every empty place but the last, which is enough for the squad to count as full.
    std::replace(squad().begin(), squad().end() - 1, emptyCode, AICode2);
    tap({"lstSquad.0"});
    EXPECT_FALSE(driver->shows("btnBuy"));
    EXPECT_EQ(driver->control("txtSquadFull").frame, 1);

    // Other filter, other reason: here no price is shown, and the notice itself can be tapped.
    tap({"btn024a", "lstSquad.0"});
    EXPECT_EQ(text("txtPlyMoney"), "");
    EXPECT_EQ(driver->control("txtSquadFull").frame, 3);
    tap({"txtSquadFull"});
    EXPECT_EQ(text("txtAtmPlayerNumbers"), "(24/24)");
}

TEST_F(RunningTheClub, TheStoreButtonPutsTheClassicClubsOnTheListAtOnce) {
    tap({"btnToBuy", "btn024a"});
    ASSERT_EQ(text("txtSuggest"), "All the world");
    const std::string without = text("txtAtmScoutPoint");
    tap({"btnApp3"});
    const std::string with = text("txtAtmScoutPoint");
    EXPECT_NE(with, without);
    // Two changes of the filter come back to the same list, now built anew. It must agree with
    // what the button showed at once.
    tap({"btn024a", "btn024a"});
    EXPECT_EQ(text("txtAtmScoutPoint"), with) << "as a filter change shows it, from " << without;
}

TEST_F(RunningTheClub, SellFollowsTheListingAndASaleLasts) {
    tap({"btnToSell", "lstSquad.2"});
    const PlayerCode sold = playerOnCard();
    // Makes him the player an offer has come for, without waiting for one to arrive.
    game().career.seller = sold;
    tap({"btnRelease", "btnSort05"});
    EXPECT_THAT(text("lstSquad.0"), EndsWith(" Offered"));
    EXPECT_FALSE(driver->shows("btnRemove"));

    // Each tap on btnRelease moves the listing on. The second one offers only the release, and the
    // third brings the sale back.
    tap({"btnRelease"});
    EXPECT_FALSE(driver->shows("btnSell"));
    EXPECT_TRUE(driver->shows("btnRemove"));

    tap({"btnRelease"});
    // Read just before the sale, so that the difference is the price alone and can be compared
    // with the offer on the page.
    const int before = money();
    const std::string offer = text("txtPrice");
    tap({"btnSell"});
    EXPECT_EQ("+$" + std::to_string(money() - before), offer);
    expectToLast([&] {
        for (ClubNumber club = 0; club <= maxTm; ++club)
            EXPECT_THAT(game().tm[club].squad, Not(Contains(sold)));
    });
}

TEST_F(RunningTheClub, TheWheelScrollsTheListUnderThePointerAsFarAsASwipeOfThatLength) {
    tap({"btnToSell"});
    const Point onList = driver->tapPoint("lstSquad.1");
    // Follows one row's box, so it shows how far the list has scrolled.
    const auto rowY = [this] { return driver->control("lstSquad.3").box.y; };
    const double before = rowY();

    // A swipe of 60 units up, in six even moves, one a tick.
    driver->pointer(PointerEvent::Type::Press, onList);
    for (int move = 1; move <= 6; ++move)
        driver->pointer(PointerEvent::Type::Move, onList - Point{0, 10.0 * move});
    driver->pointer(PointerEvent::Type::Release, onList - Point{0, 60});
    const double afterSwipe = rowY();
    EXPECT_EQ(afterSwipe, before - 60);

    // The opposite amount takes the list back to where it began, so the last turn can be compared
    // exactly with the swipe.
    driver->wheel(onList, -60);
    EXPECT_EQ(rowY(), before);
    driver->wheel({900, 300}, 60);  // over the card
    EXPECT_EQ(rowY(), before);
    driver->wheel(onList, 60);
    EXPECT_EQ(rowY(), afterSwipe);
    // Neither the swipe nor the wheel was taken for a tap on a row, which would have opened
    // another page.
    EXPECT_EQ(driver->screen(), "squadListScreen");
}

TEST_F(RunningTheClub, AReleaseLasts) {
    tap({"btnToSell", "lstSquad.1"});
    const PlayerCode released = playerOnCard();
    const int size = numSquad(squad());
    tap({"btnRemove"});
    EXPECT_THAT(game().tm[freeTm].squad, Contains(released));
    expectToLast([&] {
        EXPECT_THAT(squad(), Not(Contains(released)));
        EXPECT_EQ(numSquad(squad()), size - 1);
    });
}

TEST_F(RunningTheClub, TheLastElevenStay) {
    // Puts the user among the starters before the bench is cleared, so that he is not removed with
    // it.
    squad()[0] = userCode;
    std::fill(squad().begin() + kStarters, squad().end(), emptyCode);
    tap({"btnToSell", "lstSquad.0"});
    EXPECT_TRUE(driver->shows("txtSquadLack"));
    for (const char* button : {"btnRelease", "btnRemove", "btnSell"}) EXPECT_FALSE(driver->shows(button));
}

TEST_F(RunningTheClub, AnUpgradeLasts) {
    // Allows one upgrade only, so the button has to vanish after it.
    game().career.numUpgradeLimit = 1;
    const int before = game().user().abilities[Ability::Movement];
    tap({"btnTrainning", "btnAbilityPrev", "btnAbilityUpgrade"});
    EXPECT_EQ(text("txtShowA14"), std::to_string(before + 1));
    EXPECT_EQ(driver->control("animNotify").frame, 21);
    EXPECT_FALSE(driver->shows("btnAbilityUpgrade"));
    expectToLast([&] {
        EXPECT_EQ(game().user().abilities[Ability::Movement], before + 1);
        EXPECT_EQ(game().career.upgradePointUsed, 1);
    });
}

TEST_F(RunningTheClub, ThePrizeVideoRefreshesTheUserAlone) {
    tireSquad(20);
    tap({"btnTrainning"});
    EXPECT_EQ(text("txtAdvert"), "20%+5%");
    tap({"btnAdvert"});
    driver->tick(kVideoTicks);
    EXPECT_EQ(text("txtStamina"), "20%+5%");
    EXPECT_FALSE(driver->shows("btnAdvert"));
    expectToLast([&] {
        // The user had 20 and gained 5, while the player in bench place 12 keeps his 20.
        EXPECT_EQ(conditionBefore(game().user()), 25);
        EXPECT_EQ(conditionBefore(game().playerAt(game().atm(), 12)), 20);
    });
}

TEST_F(RunningTheClub, TheTeamVideoRefreshesEveryone) {
    tireSquad(20);
    tap({"btnAdvert2"});
    driver->tick(kVideoTicks);
    expectToLast([&] {
        // The team video gives 3 to everyone, the user and the bench alike: 20 becomes 23.
        EXPECT_EQ(conditionBefore(game().user()), 23);
        EXPECT_EQ(conditionBefore(game().playerAt(game().atm(), 12)), 23);
    });
}

TEST_F(RunningTheClub, ProfileChangesLastAndARefusedSurnameKeepsTheUser) {
    const std::string surname = game().user().profile.surname;
    // Worked out before the tap, with the step back running round from the first kit to the last.
    const int kit = cycled(game().atm().teamInfo.kit, -1, kKitCount);
    tap({"btnSetting", "btnPrevColor", "btnUserFoot", "btnUserBody", "btnLowRes"});
    driver->type("txtAtmName", "Wick Rovers");
    // Not accepted as a surname, so the old one must stay, and the other changes made on the same
    // page must still be kept.
    driver->type("txtAplyName", "0");
    tap({"btnToMenu2"});
    expectToLast([&] {
        EXPECT_THAT(squad(), Contains(userCode));
        EXPECT_EQ(game().user().profile.surname, surname);
        EXPECT_EQ(game().user().profile.foot, Foot::Left);
        EXPECT_EQ(game().user().profile.height, 190);
        EXPECT_EQ(game().atm().teamInfo.teamName, "Wick Rovers");
        EXPECT_EQ(game().atm().teamInfo.kit, kit);
        EXPECT_FALSE(game().settings.isHighQuality);
    });
}

TEST_F(RunningTheClub, QuitLeadsToTheStartPageAndLeavesTheSavedCareer) {
    playMatchDay(*driver, FixedResult::Win);
    // The kit as it was when the match was saved. The change below is made after that and then
    // abandoned by quitting, so the loaded career must not show it.
    const int kit = game().atm().teamInfo.kit;
    tap({"btnSetting", "btnNextColor", "btnQuit"});
    driver->until("startPage");
    tap({"btnPrevFrame"});
    returnToHub(*driver);
    EXPECT_EQ(game().career.day, 1);
    EXPECT_EQ(game().atm().teamInfo.kit, kit);
}

}  // namespace
}  // namespace boots
