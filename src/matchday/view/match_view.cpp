#include "matchday/view/match_view.h"

#include "matchday/view/aim_parts.h"
#include "matchday/view/ball_parts.h"
#include "matchday/view/ground.h"
#include "matchday/view/player_tags.h"

namespace boots {
namespace {

Painter onPitch(const Painter& painter, const MatchCamera& camera) {
    return painter.translated(camera.toStage(Point{})).zoomed(camera.zoom());
}

/// The way that a tactic sends the players of each wing and of the middle: 1 forward, -1 back.
struct TacticArrows {
    int wings;
    int middle;
};

/// By picture, from 1: none, middle, wings, counter, all defences, all attacks.
constexpr std::array<TacticArrows, 6> kTacticArrows{{{0, 0}, {0, 1}, {1, 0}, {1, -1}, {-1, -1}, {1, 1}}};

/// A side's tactic, mown into its own half.
class TacticPicture : public PitchPart {
public:
    TacticPicture(const MatchScene& scene, Side side)
        : PitchPart(side == Side::A ? "fieldDirectionA" : "fieldDirection", scene), side(side) {}

protected:
    void tick() override {
        frame = side == Side::A ? scene.fieldDirectionA() : match().fieldDirection;
        standAt({-150.0 * direction(side), 0}, 70 * zoom(), 2 * kWing * zoom());
    }

    void paintAbout(const Painter& painter) const override {
        const TacticArrows& arrows = kTacticArrows[frame - 1];
        const Painter mown = painter.zoomed(zoom()).faded(side == Side::A ? 0.16 : 0.13);
        const Art chevrons = Art("match/chevrons").with("ink", side == Side::A ? kWhite : kInk);
        for (const double y : {-kWing, 0.0, kWing}) {
            const int way = direction(side) * (y == 0 ? arrows.middle : arrows.wings);
            if (way != 0) mown.picture(chevrons, Point{0, y}, 1, {.mirrored = way < 0});
        }
    }

private:
    static constexpr double kWing = 220;

    Side side;
};

class OffsideLine : public PitchPart {
public:
    explicit OffsideLine(const MatchScene& scene) : PitchPart("animOffside", scene) {}

protected:
    void tick() override {
        show(match().animOffside.has_value());
        standAt({match().animOffside.value_or(0), 0}, 4, 2 * kTouchline * zoom());
    }

    /// With a glow on the side where the receiver should not have been.
    void paintAbout(const Painter& painter) const override {
        constexpr double kGlow = 56;
        const Color glow = kCoral.faded(0.42 + 0.1 * wave(age, 20));
        const bool rightwards = match().facing == Side::A;
        painter.gradient({rightwards ? 0 : -kGlow, -box.h / 2, kGlow, box.h}, glow.faded(rightwards ? 1 : 0),
                         glow.faded(rightwards ? 0 : 1), {}, Axis::Across);
        painter.fill(Rect::around({}, box.w, box.h), kGold);
    }
};

}  // namespace

MatchView::MatchView(const MatchScene& scene) : Node("match01", kStage), scene(scene) {
    for (const Side side : kSides) add<TacticPicture>(scene, side);
    add<OffsideLine>(scene);
    add<AimZone>(scene);
    add<PlayerTags>(scene, add<PlayerIcons>(scene));
    add<BallIcon>(scene);
    add<ShoutBubble>(scene);
    add<TapMarker>(scene);
    add<AimTimer>(scene);
    advance();  // puts every part in its place before the first picture
}

void MatchView::paint(const Painter& painter) const {
    paintGround(onPitch(painter, scene.camera()), scene.game().matchDay, scene.isHighQuality());
}

}  // namespace boots
