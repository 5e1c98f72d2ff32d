/*
 * Lays a header over a striped list and paints the parts of a row that its owners share. `cells`
 * is indexed by column number, and a row is measured from the same boxes as the header, so
 * headings and figures line up. The owner supplies the row callbacks and calls markKey() when the
 * order changes.
 */
#include "club/screens/player_list.h"

#include "widgets/badges.h"

namespace boots {
namespace {

// With `top` at 90 the node is 490 high: 70 for the header and 420 for the list, which is six
// whole rows.
constexpr double kListFoot = 580;
constexpr double kSwipeDivisor = 3.5;
constexpr Color kDivider{0xD5CFB9};
constexpr int kNameColumn = 1;

}  // namespace

PlayerList::PlayerList(double top, std::span<const Column> columns)
    : Node("", {kMainColumn.x, top, kMainColumn.w, kListFoot - top}),
      lstSquad(add<StripedList>("lstSquad", {0, kRowHeight, box.w, box.h - kRowHeight}, kRowHeight,
                                kSwipeDivisor)) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        // A column has no width of its own: one at 222 whose neighbour starts at 304 is 82 wide.
        const double right = i + 1 < columns.size() ? columns[i + 1].left : box.w;
        cells.push_back(&add<HeaderCell>(column.sortButton, {column.left, 0, right - column.left, kRowHeight},
                                         column.title, column.ascending));
    }
    // Needs at least one column, since back() must have a cell to return.
    cells.back()->rounding = Rounding::top(kPanelRadius);
    cells.back()->rounding.corners[0] = false;
}

void PlayerList::markKey(std::optional<int> column) {
    // The optional is tested before it is read; when empty, every cell goes back to frame 1.
    for (HeaderCell* each : cells) each->frame = column && each == cells[*column] ? 2 : 1;
}

Rect PlayerList::cell(int column) const {
    const Rect& whole = cells[column]->box;
    // A column 82 wide has a margin of 8.2; from 120 upwards it stays at 12.
    return whole.inset(std::min(12.0, whole.w / 10), 0);
}

void PlayerList::paintPlayer(const Painter& painter, const PlayerProfile& profile,
                             std::string_view tag) const {
    constexpr double kTagRoom = 52;
    paintPositionChip(painter, {36, kRowHeight / 2}, profile.position);
    Rect place = cell(kNameColumn);
    // A tagged name gives up 44 of its width to the tag, an untagged one gains 8.
    place.w += tag.empty() ? 8 : 8 - kTagRoom;
    const Rect written = painter.text(shortName(profile), place, strong(tf3.size));
    painter.text(tag, Point{written.right() + 8, kRowHeight / 2 + 2}, strong(16, kGold));
}

void PlayerList::paintPrice(const Painter& painter, std::string_view price, Color color) const {
    const Rect place = cell(static_cast<int>(cells.size()) - 1).moved({-4, 0});
    // The first blank parts amount from note: "$90 bid" puts "$90" 10 above the middle and "bid"
    // 17 below. Without a blank, substr() takes the whole text.
    const std::size_t blank = price.find(' ');
    const bool hasNote = blank != std::string_view::npos;
    painter.text(price.substr(0, blank), place.moved({0, hasNote ? -10.0 : 0}), headline(32, color).right());
    if (hasNote) painter.text(price.substr(blank + 1), place.moved({0, 17}), body(18, color).right());
}

void PlayerList::paint(const Painter& painter) const {
    paintListHeader(painter, {0, 0, box.w, kRowHeight});
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // The marked cell has no divider on either side.
        const bool besideKey = cells[i - 1]->frame == 2 || cells[i]->frame == 2;
        if (!besideKey) painter.fill({cells[i]->box.x, 14, 1.4, kRowHeight - 28}, kDivider);
    }
}

}  // namespace boots
