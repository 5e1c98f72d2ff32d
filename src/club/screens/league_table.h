#pragma once

#include "state/game.h"
#include "widgets/pictures.h"

namespace boots {

/// The division's eight clubs by place, under a header; 692 x 400. Each field's name ends in its place.
class LeagueTable : public Node {
public:
    LeagueTable(std::string name, Point topLeft, const Game& game);

protected:
    void paint(const Painter& painter) const override;

private:
    void addRow(int place, const TeamRecord& club, bool isOwn);
};

}  // namespace boots
