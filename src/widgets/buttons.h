#pragma once

#include "widgets/pictures.h"

namespace boots {

enum class ButtonKind {
    Plain,
    Primary,  ///< volt green: one to a screen
};

/// The edge that shows under a button's face.
constexpr Color lipColor(ButtonKind kind) {
    return kind == ButtonKind::Primary ? Color{0x86AD12} : Color{0x16214A};
}

struct ButtonLook {
    std::string text;
    std::string icon;  ///< a name in assets/art/icons/; before a plain text, after a primary one
    ButtonKind kind = ButtonKind::Plain;
    bool stacked = false;  ///< the icon above a small text
    double textSize = 0;   ///< 0: the usual size for the kind
};

/// "Start ▶" in volt green.
inline ButtonLook primary(std::string text, std::string icon = "play") {
    return {.text = std::move(text), .icon = std::move(icon), .kind = ButtonKind::Primary};
}

/// A slab with a lip. It shows a text, an icon, both, or whatever is added to it, which sinks with it.
/// Disabled, it is an outline.
class Button : public Pressable {
public:
    Button(std::string name, const Rect& box, ButtonLook look = {});

    /// The top of the slab, at rest: the place for its contents.
    Rect face() const { return {0, 0, box.w, box.h - kLip}; }

    /// The colour of its text and icon.
    Color ink() const;

    /// Makes its text a control of its own, under this name.
    Button& nameText(std::string textName);

    Readout readout() const override { return {look.text, ink(), frame}; }

    ButtonLook look;
    double radius = kButtonRadius;

protected:
    void paint(const Painter& painter) const override;

private:
    static constexpr double kLip = 5;

    void paintSlab(const Painter& painter) const;
    void paintStacked(const Painter& painter) const;
    void paintInline(const Painter& painter) const;
};

/// A button that shows a setting and steps it on with each click. A `title` stands above the value.
class Cycler : public Button {
public:
    Cycler(std::string name, const Rect& box, std::string valueName, const std::string& title = {});

    Label& value;
};

/// A caption above a value, between two arrows. Each whole half is a target.
class Chooser : public Node {
public:
    struct Names {
        std::string previous;
        std::string next;
        std::string value;
        std::string detail;  ///< a second text after the value, if there is one
    };

    Chooser(std::string name, const Rect& box, std::string title, const Names& names);

    /// Calls `handler` with -1 or +1 on a click of either half.
    Chooser& onStep(const std::function<void(int step)>& handler);

    /// Slides the text in from one side, for a half that is wired by hand.
    void slide(int step);

    Node& previous;
    Node& next;
    Label& value;
    Label& detail;

protected:
    void paint(const Painter& painter) const override;
    void paintChildren(const Painter& painter) const override;

private:
    void paintTexts(const Painter& painter) const;

    std::string title;
    int lastStep = 0;  ///< the way that the text slides in
    int steppedAt = 0;
};

}  // namespace boots
