#pragma once

#include "matchday/view/pitch_part.h"
#include "widgets/token.h"

namespace boots {

/// One player's token, with his badge and his label. Its frame is the kit + 1, or + 13 for side B.
class PlayerIcon : public PitchPart {
public:
    PlayerIcon(const MatchScene& scene, Side side, int number);

    /// On the stage.
    Point feet() const { return box.centre() + Point{0, kHeight / 2 * size}; }
    Point crown() const { return box.centre() - Point{0, kHeight / 2 * size}; }

protected:
    void tick() override;
    void paintAbout(const Painter& painter) const override;
    void paintChildren(const Painter& painter) const override;

private:
    static constexpr double kHeight = 34;  ///< from his feet to his crown, at size 1

    void animate(Point step);
    void dress();

    int number;
    Point place;  ///< on the pitch
    Token token;
    double size = 1;
    int strideTicks = 0;
    Clip& NameAby;
    Label& txtIcon;
};

/// All twenty-two, the nearer in front of the farther.
class PlayerIcons : public Node {
public:
    explicit PlayerIcons(const MatchScene& scene);

    const PlayerIcon& icon(Side side, int number) const { return *icons[side][number]; }

protected:
    void paintChildren(const Painter& painter) const override;

private:
    PerSide<Eleven<const PlayerIcon*>> icons;
};

}  // namespace boots
