#pragma once

#include "widgets/buttons.h"

// The controls that stand over the pitch.
namespace boots {

/// A button with a dark rim, to set it off from grass and crowd.
class PitchButton : public Button {
public:
    using Button::Button;

    std::optional<bool> lamp;  ///< for a switch: whether it is on

protected:
    void paint(const Painter& painter) const override;
};

/// Frame 1 shows both arrows, frame 2 those of attack, frame 3 those of defence.
class QuickArrowsButton : public PitchButton {
public:
    QuickArrowsButton(std::string name, const Rect& box)
        : PitchButton(std::move(name), box, {.text = "Arrows", .stacked = true}) {}

protected:
    void paint(const Painter& painter) const override;
};

/// Volt green while play runs; an outline while the clock stands still, when it could do nothing.
class ShootButton : public Pressable {
public:
    /// Solid, so that a press on it never reaches the pitch below, even while it cannot act.
    ShootButton(std::string name, const Rect& box) : Pressable(std::move(name), box) { solid = true; }

protected:
    void paint(const Painter& painter) const override;

private:
    void paintDisabled(const Painter& painter) const;
    void paintFace(const Painter& painter, Point middle, Color ink, double ballOpacity) const;
};

/// Tells where on the stage the pointer was let go on it.
class TapArea : public Node {
public:
    TapArea(std::string name, const Rect& box, std::function<void(Point)> handler);

protected:
    void pointerEvent(const PointerEvent& event) override;

private:
    std::function<void(Point)> handler;
    bool released = false;
};

}  // namespace boots
