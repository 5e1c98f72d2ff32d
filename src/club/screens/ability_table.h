#pragma once

#include "state/game.h"
#include "widgets/badges.h"

namespace boots {

/// Ten pips, of which those above the training cap are dimmed. The newest lights up with a flash.
class CappedBar : public AbilityBar {
public:
    CappedBar(std::string name, const Rect& box, int cap) : AbilityBar(std::move(name), box), cap(cap) {}

    void flash() { flashedAt = age; }

protected:
    void paint(const Painter& painter) const override;

private:
    int cap;
    std::optional<int> flashedAt;
};

/// The user's fifteen abilities, in the card's three columns of five.
class AbilityTable : public Node {
public:
    /// A tap on an ability calls `choose`.
    AbilityTable(const Rect& box, int cap, const std::function<void(Ability)>& choose);

    void AbilityDisp(const Game& game, Ability selected);

    /// Flashes the ability's newest pip, and gives that pip's place on the stage.
    Point celebrate(Ability ability);

private:
    class Tile;

    PerAbility<Tile*> tiles;
};

}  // namespace boots
