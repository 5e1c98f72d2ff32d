/*
 * Lists the user's squad, sorts it, and offers to list, release or sell the selected player.
 * `seletply` holds the selection as a squad slot, not as a row number, because sorting moves the
 * rows. A click on a row goes to changed(), which fills the card and decides which buttons show.
 * Listing a player rebuilds the rows and stays here, while a release or a sale leaves for the
 * news.
 */
#include "club/screens/squad_list_screen.h"

#include <fmt/format.h>

#include "widgets/links.h"

namespace boots {
namespace {

constexpr Rect kCount{356, 26, 108, 40};
constexpr Rect kAgeSort{476, 16, 160, 64};
constexpr Rect kClubPanel{720, 384, 400, 92};
constexpr Rect kActions{720, 484, 400, 140};
// Toggle and sign share the width of `kActions`: 236 + 8 + 156 = 400. The advice covers the same
// place until a player is picked.
constexpr Rect kListingToggle{720, 484, 236, 64};
constexpr Rect kListingSign{964, 484, 156, 64};

constexpr std::array<PlayerList::Column, 8> kColumns{{{"Pos", 10},
                                                      {"Name", 62},
                                                      {"Played", 222, "btnSort07"},
                                                      {"Goal", 304, "btnSort01"},
                                                      {"Asst", 370, "btnSort02"},
                                                      {"Rating", 436, "btnSort03"},
                                                      {"Ability", 518, "btnSort04"},
                                                      {"Price", 602, "btnSort05"}}};

/// The orders of the columns from `kFirstFigureColumn` on. Age has a button but no column.
constexpr int kFirstFigureColumn = 2;
// Entry i belongs to column i + 2, so the order must follow `kColumns`. Rating is entry 3 and thus
// column 5.
constexpr std::array kColumnOrders{SquadOrder::Played, SquadOrder::Goal,    SquadOrder::Asst,
                                   SquadOrder::Rating, SquadOrder::Ability, SquadOrder::Price};

// These are the frames of `animListed`, counted from 1; paintListingSign() gets them as its
// `look`.
enum ListingLook { NotListed = 1, Listed, NoAction };

// The order must be that of `kColumnOrders`, since paintRow() pairs the two by position. The price
// is not among them, as it is painted by itself.
std::array<std::string, 5> figuresOf(const SquadRow& row) {
    return {std::to_string(row.stats.appearances), std::to_string(row.stats.goalTotal),
            std::to_string(row.stats.assistTotal), fmt::format("{:.2f}", meanRating(*row.player)),
            std::to_string(row.player->profile.overall)};
}

std::string rowText(const SquadRow& row) {
    const PlayerProfile& profile = row.player->profile;
    return fmt::format("{} | {} | {} | {}", unframed(positionCode(profile.position)), shortName(profile),
                       fmt::join(figuresOf(row), " | "), priceText(row));
}

void paintListingSign(const Painter& painter, int look) {
    if (look == NoAction) return;
    const Color color = look == Listed ? kGold : kMist;
    painter.fill({0, 0, kListingSign.w, kListingSign.h}, kInk, kButtonRadius);
    if (look == Listed) painter.outline({0, 0, kListingSign.w, kListingSign.h}, kGold, 2, kButtonRadius);
    painter.picture(icon("label", color), Point{28, 32}, 0.85);
    painter.text(look == Listed ? "Listed" : "Not listed", Rect{48, 0, 98, 64},
                 headline(28, color).centred());
}

/// Stands where the buttons would be.
class Advice : public Label {
public:
    Advice(std::string name, const Rect& box, std::string text, Color color)
        : Label(std::move(name), box, body(22, color).wrapped(), std::move(text)) {}

protected:
    // Paints the text itself instead of calling Label::paint(), because the picture takes the left
    // side. In a box 400 wide the text runs from 116 to 384.
    void paint(const Painter& painter) const override {
        painter.fill(area(), kInk.faded(0.55), kPanelRadius);
        painter.picture(inKit(Art("props/market"), 0), Point{58, box.h / 2}, 1.2);
        painter.text(text, Rect{116, 8, box.w - 132, box.h - 16}, style);
    }
};

}  // namespace

SquadListScreen::SquadListScreen(ScreenContext& context)
    : Screen(context),
      list(add<PlayerList>(90, kColumns)),
      btnSort06(add<Button>("btnSort06", kAgeSort, ButtonLook{.text = "Youngest", .icon = "up"})),
      card(add<PlayerCard>("Pick a player to see his card.")),
      advice(add<Advice>("", kActions, "Clubs bid for players in form, and for some whom you list for sale.",
                         kMist)),
      btnRelease(add<Button>("btnRelease", kListingToggle)),
      animListed(add<Clip>("animListed", kListingSign, paintListingSign, NoAction)),
      btnRemove(
          add<Button>("btnRemove", kPrimaryAction, ButtonLook{.text = "Release for free", .icon = "close"})),
      btnSell(add<Button>("btnSell", kPrimaryAction, ButtonLook{.kind = ButtonKind::Primary})),
      txtPrice(btnSell.add<Label>("txtPrice", btnSell.face().inset(24, 0), headline(40, kInk).right())) {
    addBackButton("btnToMenu").onClick([this] { moveTo(ScreenId::hubScreen); });
    add<Crest>("icnCrestA", {92, 18, 56, 56}, userKit());
    add<Label>("", {156, 22, 190, 48}, headline(40), "Squad");
    add<PlayerCount>("txtAtmPlayerNumbers", kCount,
                     fmt::format("({}/{})", numSquad(game().atm().squad), maxPly));
    addStoreButton(*this, {644, 16}, context);
    addClubPanel();

    // This notice and `advice` share one place, and the same test shows one and hides the other.
    // changed() later hides only `advice`.
    add<Advice>("txtSquadLack", kActions, "You need all eleven. Sign a player before anyone leaves.", kGold)
        .show(isSquadLacking(game()));
    advice.show(!isSquadLacking(game()));
    // The three action buttons start hidden, because nobody is selected yet; changed() shows those
    // that the game allows.
    btnRelease.onClick([this] { btnReleaseClick(); }).hide();
    btnRemove.onClick([this] { btnRemoveClick(); }).hide();
    // Uses the box of `txtPrice`: the word stands at its left and the amount is set to the right.
    btnSell.add<Label>("", txtPrice.box, headline(40, kInk), "Sell");
    btnSell.onClick([this] { btnSellClick(); }).hide();
    wireList();
    listDisplay();
    enterInTurn({&list.lstSquad, &card, &advice});
}

void SquadListScreen::addClubPanel() {
    const TeamInfo& club = game().atm().teamInfo;
    Node& panel = add<Panel>("", kClubPanel);
    panel.add<Crest>("icnCrest", {14, 10, 72, 72}, club.kit);
    panel.add<Label>("txtAtmName", {100, 12, 284, 28}, strong(22, kMist), club.teamName);
    panel.add<Picture>("", {98, 44, 34, 34}, icon("coin"));
    panel.add<Label>("txtAtmMoney", {138, 40, 136, 42}, headline(40), fmt::format("${}", club.money));
    panel.add<Label>("txtPlyMoney", {280, 40, 104, 42}, headline(28).right());
}

// The callbacks take a row by its index at the moment they run, so they find the new order after a
// sort without being wired again. onSelect turns the index into a slot at once, since the index
// holds only until the next sort.
void SquadListScreen::wireList() {
    const auto sortsBy = [this](Node& button, SquadOrder order) {
        button.onClick([this, order] {
            numArray = order;
            ArraySetting();
            // After a sort the list goes back to its top, even if the selected player is now
            // further down.
            list.lstSquad.scrollTo(0);
        });
    };
    int column = kFirstFigureColumn;
    // The counter starts at 2, past position and name, so the orders meet their headers one by
    // one: Played gets column 2 and Price column 7.
    for (const SquadOrder order : kColumnOrders) sortsBy(list.header(column++), order);
    sortsBy(btnSort06, SquadOrder::Age);

    list.lstSquad.paintRow = [this](const Painter& painter, int index) { paintRow(painter, rows[index]); };
    list.lstSquad.rowText = [this](int index) { return rowText(rows[index]); };
    list.lstSquad.onSelect = [this](int index) { changed(rows[index].slot); };
}

// Fetches the rows anew before sorting, which is needed after a change in the game, such as a
// listing. A new sort order alone needs only ArraySetting().
void SquadListScreen::listDisplay() {
    rows = squadRows(game());
    ArraySetting();
}

// Sorts the rows held here and brings the marks and the selection into line. Age has no column, so
// the search ends at end(), no header is marked, and the button shows a tick instead.
void SquadListScreen::ArraySetting() {
    sortRows(rows, numArray);
    const auto key = std::find(kColumnOrders.begin(), kColumnOrders.end(), numArray);
    list.markKey(key == kColumnOrders.end() ? std::optional<int>()
                                            : kFirstFigureColumn + (key - kColumnOrders.begin()));
    btnSort06.look.icon = numArray == SquadOrder::Age ? "tick" : "up";
    // Finds the selected player again by his slot. While `seletply` is empty it equals no slot,
    // and showRows() then leaves the list's selection alone.
    list.showRows(rows, [this](const SquadRow& row) { return row.slot == seletply; });
}

void SquadListScreen::paintRow(const Painter& painter, const SquadRow& row) const {
    list.paintPlayer(painter, row.player->profile);
    int column = kFirstFigureColumn;
    for (const std::string& figure : figuresOf(row)) {
        // Tested before `column` is raised in the next statement, so that the mark and the cell
        // belong to the same figure.
        const bool isKey = kColumnOrders[column - kFirstFigureColumn] == numArray;
        painter.text(figure, list.cell(column++), headline(32, isKey ? kWhite : kMist).centred());
    }
    list.paintPrice(painter, priceText(row), row.saleState == SaleState::Offered ? kGood : kGold);
}

// Runs for a click on a row and again after a listing, so whatever depends on the selected player
// is set here.
void SquadListScreen::changed(int slot) {
    seletply = slot;
    const PlayerRecord& player = game().playerAt(game().atm(), slot);
    card.displayAbility(game().atm().squad[slot], player, userKit());
    advice.hide();
    btnRelease.show(mayList(game(), slot));
    btnRelease.look.text = isListed(player) ? "Take off the list" : "List for sale";
    // Reads the visibility that was set just above, so it must come after btnRelease.show(). Where
    // the toggle is hidden, the sign stays blank as well.
    animListed.frame = !btnRelease.visible ? NoAction : (isListed(player) ? Listed : NotListed);
    btnRemove.show(mayRelease(game(), slot));
    btnSell.show(maySell(game(), slot));
    // Without an offer the text becomes "+$0"; whether the button shows at all is up to maySell().
    txtPrice.text = fmt::format("+${}", offerAmount(game(), slot).value_or(0));
}

void SquadListScreen::btnReleaseClick() {
    // The optional is tested before it is read. If toggleListing() refuses, nothing on the screen
    // is touched.
    if (!seletply || !toggleListing(game(), *seletply)) return;
    changed(*seletply);
    // The sale state is part of a row, so the rows are built again. The player may then stand
    // elsewhere, for example when sorted by price, and reveal() brings him back into view.
    listDisplay();
    list.lstSquad.reveal(list.lstSquad.selected.value_or(0));
}

void SquadListScreen::btnRemoveClick() {
    // The player is released inside this condition, so the advertisement and the move follow only
    // on success. The advertisement is shown in challenge mode alone, whereas a sale shows one in
    // either mode.
    if (!seletply || !releasePlayer(game(), *seletply)) return;
    if (career().challengeMode) context.ads.showInterstitial();
    moveTo(ScreenId::newsScreen);
}

void SquadListScreen::btnSellClick() {
    if (!seletply || !sellPlayer(game(), *seletply)) return;
    context.ads.showInterstitial();
    // Leaving spares the screen a rebuild: the count, the money and the rows were written for the
    // squad before the sale.
    moveTo(ScreenId::newsScreen);
}

}  // namespace boots
