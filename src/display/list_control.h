#pragma once

#include "display/node.h"

namespace boots {

/// A column of rows of one height, of which only the visible ones exist. A held finger scrolls it at a
/// speed that follows its distance from where it pressed; a tap selects a row.
class ListControl : public Node {
public:
    /// Each tick of a swipe moves the list by the finger's distance divided by `swipeDivisor`.
    ListControl(std::string name, const Rect& box, double rowHeight, double swipeDivisor);

    /// Keeps the scroll position, as far as the rows reach, and drops the selection.
    void setRowCount(int count);
    int rowCount() const { return rowCount_; }

    /// In units of content from the top; held within the list's range.
    void scrollTo(double position);
    double scroll() const { return scroll_; }
    double maxScroll() const { return std::max(0.0, rowCount_ * rowHeight - box.h); }

    /// Scrolls no further than is needed to show the whole row.
    void reveal(int row);

    const double rowHeight;
    std::optional<int> selected;

    /// Paints one row's content, with (0, 0) at its top left corner.
    std::function<void(const Painter&, int row)> paintRow;

    /// What a row says, for tools and tests.
    std::function<std::string(int row)> rowText;

    /// A tap has selected a row. Without it, no row can be selected by a tap.
    std::function<void(int row)> onSelect;

protected:
    /// A whole row, ground and content.
    virtual void drawRow(const Painter& painter, int row) const { paintRow(painter, row); }

    void tick() override;
    void pointerEvent(const PointerEvent& event) override;
    bool wheel(double distance) override;

private:
    class Row;

    void placeRows();
    void rowClicked(int row);

    double swipeDivisor;
    std::vector<Row*> rows;
    int rowCount_ = 0;
    double scroll_ = 0;
    bool swipeAction = false;  ///< a finger is down on the list
    double swipeA = 0;         ///< its y at the press
    double swipeB = 0;         ///< its y now
    double swiped = 0;         ///< how far this press has moved the list
};

}  // namespace boots
