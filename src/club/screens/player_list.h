#pragma once

#include <span>

#include "widgets/lists.h"

namespace boots {

/// How many players there are, in a well of its own above their list.
class PlayerCount : public Label {
public:
    PlayerCount(std::string name, const Rect& box, std::string text = {})
        : Label(std::move(name), box, headline(24, kMist).centred(), std::move(text)) {}

protected:
    void paint(const Painter& painter) const override {
        painter.fill(area(), kInk, box.h / 2);
        Label::paint(painter);
    }
};

/// The list of the squad and of the market, `lstSquad`, under a header whose cells sort it.
class PlayerList : public Node {
public:
    struct Column {
        const char* title;
        double left;                  ///< it reaches to the next column
        const char* sortButton = "";  ///< empty for a column that does not sort
        bool ascending = false;
    };

    static constexpr double kRowHeight = 70;

    /// It fills the main column from `top` down to the advert. The first two columns are position and name.
    PlayerList(double top, std::span<const Column> columns);

    HeaderCell& header(int column) { return *cells[column]; }

    /// Shows as many rows as there are, with the first for which `isSelected` holds as the selection.
    template <class Row, class IsSelected>
    void showRows(const std::vector<Row>& rows, IsSelected isSelected) {
        lstSquad.setRowCount(static_cast<int>(rows.size()));
        const auto found = std::find_if(rows.begin(), rows.end(), isSelected);
        if (found != rows.end()) lstSquad.selected = static_cast<int>(found - rows.begin());
    }

    /// Marks the column that the rows are sorted by, if they are sorted by one.
    void markKey(std::optional<int> column);

    /// A column's part of a row, less its margins.
    Rect cell(int column) const;

    /// The first two cells. A `tag` follows the name in gold.
    void paintPlayer(const Painter& painter, const PlayerProfile& profile, std::string_view tag = {}) const;

    /// The last cell. Whatever follows the amount goes on a line below it.
    void paintPrice(const Painter& painter, std::string_view price, Color color) const;

    StripedList& lstSquad;

protected:
    void paint(const Painter& painter) const override;

private:
    std::vector<HeaderCell*> cells;
};

}  // namespace boots
