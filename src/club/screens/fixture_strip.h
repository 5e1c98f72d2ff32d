#pragma once

#include "club/agenda.h"
#include "state/game.h"
#include "widgets/pictures.h"

namespace boots {

/// Last week, today and the two weeks to come, side by side in a well of 776 x 80.
class FixtureStrip : public Node {
public:
    FixtureStrip(Point topLeft, const Game& game);

protected:
    void paint(const Painter& painter) const override;

private:
    void addSlot(int index, const StripSlot& slot, const ClubTable& clubs);
};

}  // namespace boots
