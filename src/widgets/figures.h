#pragma once

#include "widgets/pictures.h"

// Crests, shirts and the people who wear them. A face follows its player's code.
namespace boots {

enum class Mood { Calm, Glad, Sad, Tiny };  ///< Tiny: bolder and plainer, for heads under 24 units

Art crestArt(int kit);  ///< 112 units across, (0, 0) in the middle
Art shirtArt(int kit);  ///< 62 units across, (0, 0) in the middle

/// 56 units across, looking a little to the right, with (0, 0) at the crown and the chin at y 66.
Art headArt(PlayerCode code, Mood mood = Mood::Calm);

/// The picture with its `skin` and `hair` slots in a player's colours.
Art withLooksOf(const Art& art, PlayerCode code);

/// Head and shoulders, 52 units high, cut off at the waist.
void paintBust(const Painter& painter, Point waist, int kit, PlayerCode code, double size = 1);

/// A standing player, 220 units tall, with a ball under his foot. The user's own wears a tie and armband.
void paintFigure(const Painter& painter, Point crown, int kit, PlayerCode code, double size = 1,
                 const Pose& pose = {}, Mood mood = Mood::Calm);

inline constexpr double kFigureHeight = 232;  ///< with the shadow

/// How much lower than a 200 cm player's the crown of a player of this height is drawn.
constexpr double figureDrop(int height) {
    return (200 - height) / 1.01;
}

/// Its frame is the kit + 1.
class Crest : public Node {
public:
    Crest(std::string name, const Rect& box, int kit = 0) : Node(std::move(name), box) { setKit(kit); }

    void setKit(int kit) { frame = kit + 1; }

protected:
    void paint(const Painter& painter) const override { painter.picture(crestArt(frame - 1), area()); }
};

/// A player's figure, a 200 cm player's crown at the top middle of the box. A shorter one stands lower,
/// so a box that is shorter than the figure crops him like a photograph. Its frame is the kit + 1.
class KitFigure : public Node {
public:
    KitFigure(std::string name, const Rect& box, double size = 1);

    /// Shows him as a card does: lower by his height, broader by his Body, mirrored when left-footed.
    void setPlayer(PlayerCode shown, const PlayerRecord& player, int kit);
    void setKit(int kit);

    PlayerCode code = userCode;
    double drop = 0;         ///< how much lower than a 200 cm player he stands, in the figure's units
    double widthFactor = 1;  ///< 0.6 + Body / 20 on a card; an average build is 0.85
    bool mirrored = false;
    bool breathes = false;
    Mood mood = Mood::Calm;

protected:
    void paint(const Painter& painter) const override;
    void tick() override;

    double size;

private:
    Node& animPlayer = add<Node>("animPlayer", area());
    Node& animManager = animPlayer.add<Node>("animManager", area());
};

}  // namespace boots
