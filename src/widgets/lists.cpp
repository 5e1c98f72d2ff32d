/*
 * Draws the ground, stripes, selection and scroll bar of the lists, and the cells of their
 * headers. A row is built from the bottom up: stripe, selection, then its contents through
 * paintRow. The scroll bar comes after the base class has painted the children, so it lies over
 * the rows.
 */
#include "widgets/lists.h"

namespace boots {
namespace {

constexpr Color kSelectedRow{0x33509E};
constexpr Color kSortKey{0xC4ECFF};
constexpr Color kIdleArrow{0xA39D88};

}  // namespace

void StripedList::paint(const Painter& painter) const {
    painter.fill(area(), kPanel, Rounding::bottom(kPanelRadius));
    if (rowCount() == 0) painter.text(emptyHint, area().inset(48, 16), body(24, kMist).centred().wrapped());
}

void StripedList::paintChildren(const Painter& painter) const {
    ListControl::paintChildren(painter);
    // With nothing to scroll there is no bar, and the division by maxScroll() below is never by
    // zero.
    if (maxScroll() <= 0) return;
    const Rect track{box.w - 7, 8, 4, box.h - 20};
    // The bar takes the share of the track that the box takes of the whole content, but at least
    // 28 units. A box 400 high with 400 more to scroll gets 380 * 400 / 800 = 190.
    const double length = std::max(28.0, track.h * box.h / (box.h + maxScroll()));
    painter.fill({track.x, track.y + (track.h - length) * scroll() / maxScroll(), track.w, length},
                 kMist.faded(0.45), 2);
}

void StripedList::drawRow(const Painter& painter, int row) const {
    // A stripe stops short at the foot of the list, so that it can share the list's round corners.
    const double toFoot = box.h - (row * rowHeight - std::round(scroll()));
    if (row % 2 == 0 && toFoot < rowHeight + kPanelRadius) {
        // The shape ends at the list's foot and starts above this row, so only its lower corners
        // can show; the clip keeps it off the neighbouring rows.
        painter.clipped({0, 0, box.w, rowHeight})
            .fill({0, toFoot - 2 * rowHeight - kPanelRadius, box.w, 2 * rowHeight + kPanelRadius}, kSecondRow,
                  Rounding::bottom(kPanelRadius));
    } else if (row % 2 == 0) {
        painter.fill({0, 0, box.w, rowHeight}, kSecondRow);
    }
    if (selected == row) {
        const Rect place = Rect{0, 0, box.w, rowHeight}.inset(1);
        painter.fill(place, kSelectedRow, 11);
        painter.outline(place, kSky, 3, 11);
    }
    paintRow(painter, row);
}

void paintListHeader(const Painter& painter, const Rect& box) {
    painter.fill(box, kChalk, Rounding::top(kPanelRadius));
}

HeaderCell::HeaderCell(std::string name, const Rect& box, std::string text, bool ascending)
    : Node(std::move(name), box), text(std::move(text)), ascending(ascending) {
    frame = 1;
}

void HeaderCell::paint(const Painter& painter) const {
    const bool isKey = frame == 2;
    if (isKey || held) painter.fill(area(), kSortKey.faded(isKey ? 1 : 0.5), rounding);
    const double margin = std::min(12.0, box.w / 10);
    // An unwired cell gets no arrow, so its text may use that room too.
    const double arrowRoom = takesTaps() ? 20 : 0;
    const Rect written = painter.text(text, Rect{margin, 0, box.w - margin - 2 - arrowRoom, box.h}, tf0);
    if (!takesTaps()) return;
    // The arrow follows the end of the written text, not the edge of the cell.
    painter.picture(icon(ascending ? "up" : "down", isKey ? kDarkText : kIdleArrow),
                    Point{written.right() + 12, box.h / 2}, 0.7);
}

}  // namespace boots
