#pragma once

#include "display/controls.h"
#include "widgets/theme.h"

// The pictures that many screens share.
namespace boots {

/// One of assets/art/icons/: 32 units across, (0, 0) in the middle.
Art icon(std::string_view name, Color color = kWhite);

Art ballArt();                          ///< radius 10
Art starArt(Color color = kGold);       ///< outlined, radius 12
Art arrowArt(Color color);              ///< outlined, pointing up, 21 long
Art glowArt(Color color = {0xFFF6D6});  ///< a soft light, radius 50

/// The picture with its `shirt` and `second` slots in a kit's colours.
Art inKit(const Art& art, int kit);

void paintPanel(const Painter& painter, const Rect& box, Color color = kPanel, double radius = kPanelRadius);

/// The night-blue ground of the list screens.
void paintPlainBackdrop(const Painter& painter);

/// The club's ground at dusk, its crowd in the kit's colour. The pitch begins at y 340.
void paintStadiumBackdrop(const Painter& painter, int kit);

/// A rounded ground to put things on.
class Panel : public Node {
public:
    Panel(std::string name, const Rect& box, Color color = kPanel)
        : Node(std::move(name), box), color(color) {}

    Color color;

protected:
    void paint(const Painter& painter) const override { paintPanel(painter, area(), color); }
};

}  // namespace boots
