/*
 * Shows a fixed number of rows under a painted header, with the same cell rectangles placing both
 * so that the columns line up. `list()` throws away the old rows and builds new ones. Each row
 * keeps its own copy of the data, makes its labels once and paints only the background, chip and
 * ball behind them.
 */
#include "matchday/view/stat_table.h"

#include <fmt/core.h>

namespace boots {
namespace {

constexpr Color kPaper{0xEAE5D4};
constexpr Color kFaintText{0x999999};
constexpr Color kGoodChip{0xA8EFC6};
constexpr double kGoodRating = 7;

constexpr double kHeaderHeight = 40;
constexpr double kRowHeight = 32;
constexpr Rect kNameCell{20, 0, 180, kRowHeight};
constexpr Rect kGoalCell{200, 0, 60, kRowHeight};
constexpr Rect kAssistCell{270, 0, 76, kRowHeight};
constexpr Rect kRatingCell{360, 0, 64, kRowHeight};
constexpr Rect kSummaryCell{448, 0, 208, kRowHeight};

class TableRow : public Node {
public:
    /// Row `number` counts from 1; without a player its cells are there, but empty.
    TableRow(int number, const Rect& box, const StatRow& row) : Node("", box), row(row) {
        // Creates the label even for an empty row, so names such as `statName3` exist whatever the
        // number of players. Blanking the text here also stops an empty row from printing a
        // rating.
        const auto cell = [&](std::string_view column, const Rect& place, const TextStyle& style,
                              std::string text) {
            add<Label>(fmt::format("{}{}", column, number), place, style, isEmpty() ? "" : std::move(text));
        };
        const bool best = row.isManOfTheMatch;
        const Color ink = best ? tfColor6 : kDarkText;
        const Color countInk = best ? kWhite : kDarkText;
        const Color ratingInk = best || isGood() || isEmpty() ? ink : kFaintText;
        cell("statName", kNameCell, strong(22, ink), row.name);
        // Moved right to leave room for the ball: the figure is centred at 240, the ball at 219.
        cell("statGoal", kGoalCell.moved({10, 0}), headline(24, countInk).centred(),
             row.goals > 0 ? std::to_string(row.goals) : "");
        cell("statAst", kAssistCell, strong(22, countInk).centred(),
             row.assists > 0 ? fmt::format("({})", row.assists) : "");
        cell("statRate", kRatingCell, headline(26, ratingInk).centred(), fmt::format("{:.1f}", row.rating));
        cell("statSummary", kSummaryCell, best ? strong(22, ink) : body(22, ink), row.summary);
    }

protected:
    // The dark plate of the man of the match replaces both the dividing line and the chip, so his
    // rating gets no chip however high it is.
    void paint(const Painter& painter) const override {
        if (isEmpty()) return;
        if (row.isManOfTheMatch) {
            painter.fill(area().inset(6, 0), kInk, 10);
            painter.picture(starArt(), Point{box.w - 22, kRowHeight / 2}, 0.9);
        } else {
            painter.fill({kNameCell.x, -1, box.w - 2 * kNameCell.x, 1}, kPaper);
            if (isGood()) painter.fill(kRatingCell.inset(6, 3), kGoodChip, kChipRadius);
        }
        if (row.goals == 0) return;
        const Point ball = kGoalCell.centre() - Point{11, 0};
        painter.disc(ball, 11, kWhite);
        painter.picture(ballArt(), ball, 0.9);
    }

private:
    bool isEmpty() const { return row.name.empty(); }
    // Tests the rating before rounding, so 6.96 prints as 7.0 but gets no chip.
    bool isGood() const { return row.rating >= kGoodRating; }

    StatRow row;
};

}  // namespace

void StatTable::list(const std::vector<StatRow>& rows) {
    removeChildren();
    // Short lists are filled up with empty rows, and entries beyond `kStatRows` are not shown. Row
    // 0 starts at 42 and row 1 at 74, and each enters one step after the row above.
    for (int i = 0; i < kStatRows; ++i) {
        const Rect place{0, kHeaderHeight + 2 + i * kRowHeight, box.w, kRowHeight};
        add<TableRow>(i + 1, place, i < std::ssize(rows) ? rows[i] : StatRow{}).enter(i);
    }
}

void StatTable::paint(const Painter& painter) const {
    painter.fill(area(), kWhite, kPanelRadius);
    painter.fill({0, 0, box.w, kHeaderHeight}, kPaper, Rounding::top(kPanelRadius));
    const Painter header = painter.translated({0, 5});
    header.text("Player", kNameCell, tf0);
    header.text("Goals", kGoalCell, tf0.centred());
    header.text("Assists", kAssistCell, tf0.centred());
    header.text("Rating", kRatingCell, tf0.centred());
    header.text("Summary", kSummaryCell, tf0);
}

}  // namespace boots
