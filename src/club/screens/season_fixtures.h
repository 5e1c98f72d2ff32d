#pragma once

#include "display/list_control.h"
#include "state/game.h"
#include "widgets/pictures.h"

namespace boots {

/// The user's 21 weeks and the end of the year. Each field's name ends in its row, counted from 1.
class SeasonFixtures : public Node {
public:
    SeasonFixtures(std::string name, const Rect& box, const Game& game);

protected:
    void paint(const Painter& painter) const override;
    void tick() override { followList(); }

private:
    void addWeek(int week, const Game& game);
    void addEndRow(const CareerState& career);
    Node& addRow(int week);
    void followList() { listFixture.box.y = -std::round(lstFixture.scroll()); }

    ListControl& lstFixture;  ///< takes the swipes and paints the rows' grounds
    Node& listFixture;        ///< the rows' fields, which move with it
};

}  // namespace boots
