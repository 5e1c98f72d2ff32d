#pragma once

#include "state/game.h"
#include "widgets/pictures.h"

namespace boots {

/// The stadium's big screen, 272 x 96. It shows how far the club has come in the league or on the
/// ladder, and in the cup.
class VideoBoard : public Node {
public:
    VideoBoard(Point topLeft, const Game& game);

protected:
    void paint(const Painter& painter) const override;

private:
    void addRanking(const Game& game);
    void addLadder(const CareerState& career);

    Label& txtAtmLeg;
    Label& txtAtmCup;
};

}  // namespace boots
