#pragma once

#include "matchday/view/player_icons.h"

namespace boots {

/// The names and stamina of the players about the ball, and the star over the user's own.
class PlayerTags : public PitchPart {
public:
    PlayerTags(const MatchScene& scene, const PlayerIcons& icons);

protected:
    void tick() override;

private:
    int namedPlayer(Side side) const;
    void showChasers();
    void raiseName(Side side);
    void showPassTarget();
    void showUserStar();
    void hang(Label& tag, Side side, int number) const;

    const PlayerIcons& icons;
    Label& pasName;
    PerSide<Node*> gauges;
    PerSide<Label*> names;
    Clip& iconUserStar;
};

}  // namespace boots
