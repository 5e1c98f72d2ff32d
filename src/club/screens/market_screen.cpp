/*
 * Shows the players that can be scouted, and sells one to the user. A change of filter runs
 * showReport, which fetches fresh rows and ends in sortBy; a click on a column header runs sortBy
 * alone on the rows at hand. Picking a row runs changed2, which fills the card and the purse and
 * lets showVerdict choose what the primary action offers. The selection is kept as a place in a
 * club and not as a row index, so it survives sorting and filtering. A purchase that succeeds
 * leaves for the news screen.
 */
#include "club/screens/market_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "widgets/links.h"

namespace boots {
namespace {

constexpr Rect kCount{520, 26, 116, 40};
constexpr Rect kCollectHint{332, 588, 376, 36};
constexpr Rect kPurse{720, 384, 400, 164};
constexpr Rect kCostLine{172, 112, 204, 40};
constexpr int kLastHintDay = 2;

/// From the second on they stand in the order of `MarketOrder`.
constexpr std::array<PlayerList::Column, 5> kColumns{{{"Pos", 10},
                                                      {"Name", 62, "btnSort00", true},
                                                      {"Club", 280, "btnSort01"},
                                                      {"Ability", 472, "btnSort02"},
                                                      {"Value", 584, "btnSort03"}}};

// Skips the "Pos" column, which has no sort order: an order of value 0 belongs to column 1. A new
// order therefore needs its column at the matching place in kColumns.
constexpr int columnOf(MarketOrder order) {
    return static_cast<int>(order) + 1;
}

constexpr EnumArray<Line, const char*, 5> kLineFilterTexts{
    {"Any positions", "GK only", "DF only", "MF only", "FW only"}};

// Three boxes of 225.33 at steps of 233.33 leave gaps of 8 and span 16 to 708 together.
constexpr Rect filterBox(int place) {
    return {16 + place * 700 / 3.0, 88, 676 / 3.0, 64};
}

/// Why Buy is missing. It leads to the squad list, where both troubles are mended.
class SquadNotice : public Button {
public:
    // Starts at 1 because the look is stored as the node's frame; frame - 1 is then the index into
    // kTroubles, so TooDear, 2, finds "Not enough money".
    enum Look { SquadFull = 1, TooDear, Nothing };

    SquadNotice(std::string name, const Rect& box, int squadSize)
        : Button(std::move(name), box), squadSize(squadSize) {
        // Has to be set before the first paint or readout, as both index kTroubles by the frame.
        frame = Nothing;
    }

    Readout readout() const override { return {.text = kTroubles[frame - 1], .frame = frame}; }

protected:
    void paint(const Painter& painter) const override {
        Button::paint(painter);
        // Moves the arrow and the texts down together with the face while the button is pressed.
        const Painter onFace = painter.translated({0, depth() * kTravel});
        onFace.picture(icon("next", kMist), Point{box.w - 28, face().h / 2}, 0.85);
        // With no trouble to report, the button shows how full the squad is, such as "18/" and the
        // limit.
        if (frame == Nothing) {
            onFace.text("Your squad", face().inset(24, 0), headline(28));
            onFace.text(fmt::format("{}/{}", squadSize, maxPly), face().inset(56, 0),
                        headline(28, kMist).right());
            return;
        }
        onFace.text(kTroubles[frame - 1], Rect{24, 7, 320, 30}, headline(28, kGold));
        onFace.text(
            frame == TooDear ? "Sell a player to raise more" : "Sell or release a player to make room",
            Rect{24, 36, 320, 22}, body(18));
    }

private:
    // In the order of Look. The empty last entry keeps readout() within the array when the look is
    // Nothing.
    static constexpr std::array kTroubles{"Squad full", "Not enough money", ""};

    int squadSize;
};

void paintPurse(const Painter& painter) {
    paintPanel(painter, {0, 0, kPurse.w, kPurse.h});
    painter.disc({82, 82}, 62, kInk.faded(0.55));
    painter.text("Club money", Point{172, 32}, caption());
    painter.picture(icon("coin"), Point{188, 72}, 1.15);
    painter.fill({172, 104, 204, 2}, kRaised);
}

void paintCollectHint(const Painter& painter) {
    const Rect written = painter.text("Win matches to collect more players",
                                      Point{kCollectHint.w, kCollectHint.h / 2}, body(20, kGold).right());
    painter.picture(starArt(), Point{written.x - 18, kCollectHint.h / 2 - 1}, 0.9);
}

}  // namespace

// The members are references to nodes made in the initialiser list, so their order in the class
// matters: purse must come before the crest and labels added to it, and btnBuy before txtPlyName,
// which also takes its height from the button's face. The Buy button and the squad notice share
// one place, as do the cost and the "Not collected yet" label; showVerdict decides between them.
MarketScreen::MarketScreen(ScreenContext& context)
    : Screen(context),
      txtAtmScoutPoint(add<PlayerCount>("txtAtmScoutPoint", kCount)),
      btn024a(add<Cycler>("btn024a", filterBox(0), "txtSuggest")),
      btn024a2(add<Cycler>("btn024a2", filterBox(1), "txtAfford")),
      btn024a3(add<Cycler>("btn024a3", filterBox(2), "txtPos")),
      list(add<PlayerList>(160, kColumns)),
      animCollectText(add<Drawing>("animCollectText", kCollectHint, paintCollectHint)),
      card(add<PlayerCard>("Pick a player to see his card.")),
      purse(add<Drawing>("", kPurse, paintPurse)),
      icnCrest(purse.add<Crest>("icnCrest", {30, 30, 104, 104}, userKit())),
      txtPlyMoney(purse.add<Label>("txtPlyMoney", kCostLine, headline(40, kCoral).right())),
      notCollected(purse.add<Label>("", kCostLine, body(20, kMist).right())),
      txtError(purse.add<Label>("txtError", {340, 20, 36, 24}, caption().right())),
      txtSquadFull(add<SquadNotice>("txtSquadFull", kPrimaryAction, numSquad(game().atm().squad))),
      btnBuy(add<Button>("btnBuy", kPrimaryAction, ButtonLook{.kind = ButtonKind::Primary})),
      txtPlyName(btnBuy.add<Label>("txtPlyName", {96, 0, 280, btnBuy.face().h}, strong(24, kInk).right())) {
    addBackButton("btnToMenu", "Transfer market").onClick([this] { moveTo(ScreenId::hubScreen); });
    // The store puts the classic clubs on the market, and so at once on this list.
    addStoreButton(*this, {644, 16}, context, [this] { showReport(); });
    purse.add<Label>("txtAtmMoney", {212, 44, 164, 56}, headline(56).right(),
                     fmt::format("${}", game().atm().teamInfo.money));
    txtError.show(context.build.developerControls);
    txtSquadFull.onClick([this] { moveTo(ScreenId::squadListScreen); });
    btnBuy.add<Label>("", btnBuy.face().inset(24, 0), headline(40, kInk), "Buy");
    // Stays hidden until a player is picked and the verdict allows the purchase.
    btnBuy.onClick([this] { btnBuyClick(); }).hide();
    wireFilters();
    wireList();
    showReport();
    enterInTurn(
        {&list.lstSquad, &btn024a, &btn024a2, &btn024a3, &card, &purse, &txtSquadFull, &animCollectText});
}

void MarketScreen::wireFilters() {
    btn024a.onClick([this] {
        filter.filterSuggest = !filter.filterSuggest;
        showReport();
    });
    // The sort by club must follow showReport, which itself ends with a sort by ability and would
    // undo it.
    btn024a2.onClick([this] {
        filter.filterAfford = !filter.filterAfford;
        showReport();
        sortBy(MarketOrder::Club);
    });
    btn024a3.onClick([this] {
        filter.filterPos = nextFilterPos(filter.filterPos);
        showReport();
    });
}

void MarketScreen::wireList() {
    using enum MarketOrder;
    for (const MarketOrder order : {Name, Club, Ability, Value}) {
        list.header(columnOf(order)).onClick([this, order] { sortBy(order); });
    }
    list.lstSquad.emptyHint = "Nobody fits these filters.\nBeat a club to collect its players.";
    list.lstSquad.paintRow = [this](const Painter& painter, int index) { paintRow(painter, index); };
    list.lstSquad.rowText = [this](int index) { return rowText(index); };
    // The index is looked up in rows at the moment of the click, so it fits whatever order the
    // list has then.
    list.lstSquad.onSelect = [this](int index) { changed2(rows[index].place); };
}

// Rebuilds the rows and the filter captions from the current filter. A column order chosen before
// is lost, since it ends by sorting by ability.
void MarketScreen::showReport() {
    ScoutReport report = scoutReport(game(), filter);
    rows = std::move(report.rows);
    txtAtmScoutPoint.text = fmt::format("{}/{}", rows.size(), report.avaiableAllPly);
    btn024a.value.text = filter.filterSuggest ? "Collection" : "All the world";
    btn024a2.value.text = filter.filterAfford ? "Affordable" : "Any costs";
    btn024a3.value.text = kLineFilterTexts[filter.filterPos];
    // The hint needs both an early day, up to kLastHintDay, and the filter for the collection.
    animCollectText.show(career().day <= kLastHintDay && filter.filterSuggest);
    sortBy(MarketOrder::Ability);
}

// Sorts the rows in place, then hands them to the list, which finds the selected row again by its
// place. An empty selection equals no row, and neither does one that the filter has hidden; the
// card and the Buy button still keep that player.
void MarketScreen::sortBy(MarketOrder order) {
    sortRows(rows, order);
    list.markKey(columnOf(order));
    list.showRows(rows, [this](const MarketRow& row) { return row.place == selection; });
    list.lstSquad.scrollTo(0);
}

// Draws one row from the current rows; the index must be within them. The club's name turns white
// on the selected row, and the price is tinted when the user can afford it.
void MarketScreen::paintRow(const Painter& painter, int index) const {
    const PlayerProfile& profile = *rows[index].profile;
    list.paintPlayer(painter, profile, newCardTag(profile));
    painter.text(game().tm[rows[index].place.club].teamInfo.teamName, list.cell(columnOf(MarketOrder::Club)),
                 tf3.in(list.lstSquad.selected == index ? kWhite : kMist));
    painter.text(std::to_string(profile.overall), list.cell(columnOf(MarketOrder::Ability)).moved({-12, 0}),
                 headline(32).centred());
    list.paintPrice(painter, priceText(game(), profile), isAffordable(game(), profile) ? kGood : kMist);
}

// Gives the same row as plain text, with the fields in the order that paintRow shows them, so a
// field added to one belongs in the other. The space before the tag is written only when there is
// a tag.
std::string MarketScreen::rowText(int index) const {
    const PlayerProfile& profile = *rows[index].profile;
    const std::string_view tag = newCardTag(profile);
    return fmt::format("{} | {}{}{} | {} | {} | {}", unframed(positionCode(profile.position)),
                       shortName(profile), tag.empty() ? "" : " ", tag,
                       game().tm[rows[index].place.club].teamInfo.teamName, profile.overall,
                       priceText(game(), profile));
}

// Remembers the place first, as btnBuyClick buys what selection holds. The squad slot gives the
// player's number for the card, and playerAt gives the record behind it.
void MarketScreen::changed2(MarketPlace place) {
    selection = place;
    const TeamRecord& club = game().tm[place.club];
    const PlayerRecord& player = game().playerAt(club, place.slot);
    card.displayAbility(club.squad[place.slot], player, club.teamInfo.kit);
    icnCrest.setKit(club.teamInfo.kit);
    txtError.text = std::to_string(static_cast<int>(player.profile.scoutState));
    showVerdict(mayBuy(game(), place), player.profile);
}

void MarketScreen::showVerdict(BuyVerdict verdict, const PlayerProfile& profile) {
    // Indexed by verdict, so the entries must keep the order of BuyVerdict. The first two verdicts
    // leave the notice on its plain squad count.
    constexpr EnumArray<BuyVerdict, int, 4> kNoticeLooks{
        {SquadNotice::Nothing, SquadNotice::Nothing, SquadNotice::TooDear, SquadNotice::SquadFull}};
    const std::string cost = fmt::format("-${}", profile.marketValue);
    btnBuy.show(verdict == BuyVerdict::Allowed);
    txtPlyName.text = isolated(shortName(profile)) + ' ' + cost;
    // Reads btnBuy.visible, so it must come after the call to show above. The cost appears only
    // for an allowed purchase and the other text only for NotForSale, so the two labels on the
    // cost line don't overlap.
    txtPlyMoney.text = btnBuy.visible ? cost : "";
    notCollected.text = verdict == BuyVerdict::NotForSale ? "Not collected yet" : "";
    txtSquadFull.frame = kNoticeLooks[verdict];
}

void MarketScreen::btnBuyClick() {
    // Does nothing when no player is picked or buyPlayer refuses; the advert and the move to the
    // news come only after a purchase that went through.
    if (!selection || !buyPlayer(game(), *selection)) return;
    if (career().challengeMode || game().settings.isHighQuality) context.ads.showInterstitial();
    moveTo(ScreenId::newsScreen);
}

}  // namespace boots
