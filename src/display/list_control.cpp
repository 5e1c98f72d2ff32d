#include "display/list_control.h"

namespace boots {
namespace {

/// A finger never rests quite still: a press that moved the list no further than this is a tap.
constexpr double kTapSlack = 3;

}  // namespace

class ListControl::Row : public Node {
public:
    explicit Row(ListControl& list) : list(list) {
        onPress([this] { this->list.swipeAction = true; });
        onClick([this] { this->list.rowClicked(index); });
    }

    Readout readout() const override {
        return {.text = list.rowText ? list.rowText(index) : "", .frame = list.selected == index ? 2 : 1};
    }

    int index = 0;

protected:
    void paint(const Painter& painter) const override { list.drawRow(painter, index); }

private:
    ListControl& list;
};

ListControl::ListControl(std::string name, const Rect& box, double rowHeight, double swipeDivisor)
    : Node(std::move(name), box), rowHeight(rowHeight), swipeDivisor(swipeDivisor) {
    clips = true;
    onPress([this] { swipeAction = true; });
    const int mostVisible = static_cast<int>(box.h / rowHeight) + 2;
    for (int i = 0; i < mostVisible; ++i) {
        rows.push_back(&add<Row>(*this));
        rows.back()->enter(i);
    }
    placeRows();
}

void ListControl::setRowCount(int count) {
    rowCount_ = count;
    selected.reset();
    scrollTo(scroll_);
}

void ListControl::scrollTo(double position) {
    scroll_ = std::clamp(position, 0.0, maxScroll());
    placeRows();
}

void ListControl::reveal(int row) {
    scrollTo(std::min(row * rowHeight, std::max(scroll_, (row + 1) * rowHeight - box.h)));
}

void ListControl::tick() {
    if (!swipeAction) return;
    const double before = scroll_;
    scrollTo(scroll_ + (swipeA - swipeB) / swipeDivisor);
    swiped += std::abs(scroll_ - before);
}

void ListControl::pointerEvent(const PointerEvent& event) {
    swipeB = event.at.y;
    if (event.type == PointerEvent::Type::Press) {
        swipeA = event.at.y;
        swiped = 0;
    } else if (event.type != PointerEvent::Type::Move) {
        swipeAction = false;
    }
}

/// The rows move as far as the wheel turned, and as far as a swipe of that length moves them when its finger
/// gets there in 2 x swipeDivisor - 1 even moves, one a tick.
bool ListControl::wheel(double distance) {
    scrollTo(scroll_ + distance);
    return true;
}

void ListControl::placeRows() {
    const int first = static_cast<int>(scroll_ / rowHeight);
    const int count = static_cast<int>(rows.size());
    for (int index = first; index < first + count; ++index) {
        // A row keeps its node for as long as it is in view, and so keeps a press that began on it.
        Row& row = *rows[index % count];
        row.index = index;
        row.name = std::to_string(index);
        row.box = {0, index * rowHeight - std::round(scroll_), box.w, rowHeight};
        row.show(index < rowCount_ && row.box.overlaps(area()));
    }
}

void ListControl::rowClicked(int row) {
    if (swiped > kTapSlack || !onSelect) return;
    selected = row;
    onSelect(row);
}

}  // namespace boots
