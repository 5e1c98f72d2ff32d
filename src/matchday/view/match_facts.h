#pragma once

#include "engine/match_state.h"
#include "state/game.h"
#include "widgets/pictures.h"

namespace boots {

/// Both clubs' supporters, who show how the match stands, above the possession, the shots and the offsides.
class MatchFacts : public Node {
public:
    MatchFacts(std::string name, const Rect& box, const Game& game, const MatchState& match,
               Random& decoration);

protected:
    void paint(const Painter& painter) const override;

private:
    void paintSupporters(const Painter& painter, Side side) const;

    const MatchDay& matchDay;
};

}  // namespace boots
