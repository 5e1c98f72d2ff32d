#pragma once

#include "display/list_control.h"
#include "widgets/pictures.h"

namespace boots {

/// The game's lists: striped rows, a Sky outline on the selection, and a thin bar that tells how much
/// more there is.
class StripedList : public ListControl {
public:
    using ListControl::ListControl;

    std::string emptyHint;  ///< shown in place of no rows

protected:
    void paint(const Painter& painter) const override;
    void paintChildren(const Painter& painter) const override;
    void drawRow(const Painter& painter, int row) const override;
};

/// The chalk ground of a list's header, with round corners on top.
void paintListHeader(const Painter& painter, const Rect& box);

/// A cell of a list's header. Once wired it sorts: it shows an arrow, and frame 2 marks it as the key.
class HeaderCell : public Node {
public:
    HeaderCell(std::string name, const Rect& box, std::string text, bool ascending = false);

    Readout readout() const override { return {text, tf0.color, frame}; }

    Rounding rounding;  ///< for a cell in a corner of the header

protected:
    void paint(const Painter& painter) const override;

private:
    std::string text;
    bool ascending;
};

}  // namespace boots
