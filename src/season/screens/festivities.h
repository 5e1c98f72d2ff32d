#pragma once

#include "widgets/badges.h"
#include "widgets/confetti.h"
#include "widgets/figures.h"

// What the result pages are dressed with. Each effect is a function of the ticks since it began.
namespace boots {

/// One of assets/art/results/.
Art resultArt(std::string_view name);

/// The cup: gold and beribboned, or the grey shape of one that got away.
inline Art cupArt(bool won) {
    return resultArt(won ? "cup-won" : "cup-missed");
}

/// The club's ground under a wash of colour that runs from top to bottom.
void paintGroundUnder(const Painter& painter, int kit, Color top, Color bottom);

/// Golden rays that open, turn and come to rest.
void paintRays(const Painter& painter, Point centre, double radius, int tick);

/// Stars that twinkle in a ring.
void paintSparkles(const Painter& painter, Point centre, double radius, int tick);

void paintFireworks(const Painter& painter, const Rect& sky, int tick);

/// Toy balloons that rise through the box and are gone.
void paintBalloons(const Painter& painter, const Rect& box, int kit, int tick);

void paintRain(const Painter& painter, const Rect& box, int drops, int tick);

/// The painter of something that pops up about a point, `tick` ticks into it.
Painter popping(const Painter& painter, Point about, int tick);

/// 0 on the ground .. 1 at the top of a jump, one in every `period` ticks.
double hop(double tick, double period);

/// A trophy that drops onto a plinth in the club's colour; `foot` is where it lands.
void paintOnPlinth(const Painter& painter, const Art& trophy, Point foot, int kit, int tick);

/// A headline on a ribbon of 360 x 76, which pops up as the page opens.
class Ribbon : public Label {
public:
    Ribbon(std::string name, Point centre, Color color, std::string text);

protected:
    void paint(const Painter& painter) const override;

private:
    Color color;
};

/// Confetti that goes off by itself: a few volleys from either side of a point.
class ConfettiCannons : public Confetti {
public:
    ConfettiCannons(Random& decoration, Point centre, int kit, int volleys)
        : Confetti("", kStage, decoration), centre(centre), kit(kit), volleys(volleys) {}

protected:
    void tick() override;

private:
    Point centre;
    int kit;
    int volleys;
};

/// Adds the user's `icnCrest`, `txtAtmName` and `txtAtmLvl`, top left.
void addClubHeader(Node& page, const TeamRecord& club);

/// Adds a season's prize, a coin and "Money +$", counting up from nothing.
void addPrize(Node& parent, std::string name, const Rect& box, int dollars);

}  // namespace boots
