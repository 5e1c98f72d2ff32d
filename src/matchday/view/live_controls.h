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

class ShootButton : public Pressable {
public:
    using Pressable::Pressable;

    bool isPrimary = true;  ///< it gives up the volt green to the aim zone

protected:
    void paint(const Painter& painter) const override;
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
