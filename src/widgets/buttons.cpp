/*
 * Paints push buttons and choosers and places their texts by hand. A Button draws a slab whose top
 * sinks with depth(), then its text and icon moved down by the same distance. A Chooser is split
 * into two pressable halves that meet in the middle; a click records the step for the slide and
 * calls the handler. Its two labels serve as stores of text, style and place, which paintTexts()
 * reads.
 */
#include "widgets/buttons.h"

namespace boots {
namespace {

// Width set aside beside the text of an inline button that has an icon.
constexpr double kIconRoom = 32;

constexpr double kArrowWidth = 44;
constexpr int kSlideTicks = 4;

/// Stands for the text that its button paints.
class ButtonText : public Node {
public:
    ButtonText(std::string name, const Button& button)
        : Node(std::move(name), button.face()), button(button) {}

    // Asks the button on each call, so a later change of its text or of `enabled` shows up here
    // too.
    Readout readout() const override { return {button.look.text, button.ink()}; }

private:
    const Button& button;
};

/// One half of a chooser, with its arrow at the outer end.
class ChooserHalf : public Pressable {
public:
    ChooserHalf(std::string name, const Rect& box, bool isNext)
        : Pressable(std::move(name), box), isNext(isNext) {}

protected:
    void paint(const Painter& painter) const override {
        // The key is only the visible part: the half takes clicks over its whole box.
        const Rect key{isNext ? box.w - kArrowWidth - 4 : 4, 4, kArrowWidth, box.h - 8};
        painter.fill(key, kRaised.mixed(kInk, depth() * 0.35), 10);
        painter.picture(icon(isNext ? "next" : "back"), key.centre() + Point{(isNext ? 3 : -3) * depth(), 0},
                        0.85);
    }

private:
    bool isNext;
};

}  // namespace

Button::Button(std::string name, const Rect& box, ButtonLook look)
    : Pressable(std::move(name), box), look(std::move(look)) {
    solid = true;
}

// Being disabled outweighs the kind. Painting and ButtonText both use this colour, so they agree.
Color Button::ink() const {
    if (!enabled) return kDisabledInk;
    return look.kind == ButtonKind::Primary ? kInk : kWhite;
}

Button& Button::nameText(std::string textName) {
    add<ButtonText>(std::move(textName), *this);
    return *this;
}

void Button::paint(const Painter& painter) const {
    paintSlab(painter);
    // A disabled button has no raised top, only the base that starts `kTravel` down, so its text
    // sits as low as on a button fully pressed.
    const Painter onFace = painter.translated({0, (enabled ? depth() : 1) * kTravel});
    if (look.stacked) {
        paintStacked(onFace);
    } else {
        paintInline(onFace);
    }
}

void Button::paintSlab(const Painter& painter) const {
    const Rect base{0, kTravel, box.w, box.h - kTravel};
    if (!enabled) {
        painter.fill(base, kInk.faded(0.5), radius);
        painter.outline(base, kRaised, 2, radius);
        return;
    }
    const bool isPrimary = look.kind == ButtonKind::Primary;
    const Color color = isPrimary ? kVolt : kRaised;
    // The order matters: the top hides the base except for a lip below it, which narrows as
    // `depth()` grows, and the shade goes over the top last.
    const Rect top = face().moved({0, depth() * kTravel});
    painter.fill(base, lipColor(look.kind), radius);
    painter.gradient(top, color.mixed(kWhite, isPrimary ? 0.22 : 0.06), color, radius);
    painter.fill(top, kInk.faded(0.2 * depth()), radius);
}

void Button::paintStacked(const Painter& painter) const {
    const Point middle = face().centre();
    if (!look.icon.empty()) painter.picture(icon(look.icon, ink()), middle - Point{0, 11}, 0.85);
    painter.text(look.text, Rect::around(middle + Point{0, 16}, box.w - 10, 22),
                 headline(look.textSize > 0 ? look.textSize : 20, ink()).centred());
}

void Button::paintInline(const Painter& painter) const {
    const Point middle = face().centre();
    if (look.text.empty()) {
        if (!look.icon.empty()) painter.picture(icon(look.icon, ink()), middle);
        return;
    }
    const bool isPrimary = look.kind == ButtonKind::Primary;
    const TextStyle style =
        headline(look.textSize > 0 ? look.textSize : (isPrimary ? 40 : 28), ink()).centred();
    // Text and icon are centred as one group, so the text gives way by half the icon's room, 16. A
    // primary button has its icon on the right, any other on the left. In a box 200 wide, a text
    // 100 wide with an icon runs from about 34 to 134 if primary, else from 66 to 166.
    const double iconRoom = look.icon.empty() ? 0 : kIconRoom;
    const double width = std::min(painter.textWidth(look.text, style) + 0.1, box.w - 24 - iconRoom);
    const Rect place =
        Rect::around(middle + Point{(isPrimary ? -iconRoom : iconRoom) / 2, 0}, width, face().h - 12);
    painter.text(look.text, place, style);
    if (look.icon.empty()) return;
    painter.picture(icon(look.icon, ink()), Point{isPrimary ? place.right() + 22 : place.x - 21, middle.y},
                    isPrimary ? 1 : 0.9);
}

// Without a title the value, 30 high, is centred on the face. With one it sits 11 lower, to leave
// room for the caption above it.
Cycler::Cycler(std::string name, const Rect& box, std::string valueName, const std::string& title)
    : Button(std::move(name), box),
      value(add<Label>(std::move(valueName), {18, face().h / 2 - (title.empty() ? 15 : 4), box.w - 62, 30},
                       strong(24))) {
    add<Label>("", value.box.moved({0, -24}), caption(), title);
    add<Picture>("", Rect::around({box.w - 28, face().h / 2}, 27, 27), icon("cycle", kMist));
}

// `detail` copies the box of `value`, so `value` must be declared before it in the class.
Chooser::Chooser(std::string name, const Rect& box, std::string title, const Names& names)
    : Node(std::move(name), box),
      previous(add<ChooserHalf>(names.previous, {0, 0, box.w / 2, box.h}, false)),
      next(add<ChooserHalf>(names.next, {box.w / 2, 0, box.w / 2, box.h}, true)),
      value(add<Label>(names.value, {kArrowWidth + 10, box.h / 2 - 3, box.w - 2 * kArrowWidth - 20, 28},
                       strong(24))),
      detail(add<Label>(names.detail, value.box, strong(20, kMist))),
      title(std::move(title)) {}

// The handler gets -1 or +1 and has to change the texts itself, since slide() only notes the step.
// The handlers capture `this`, so the chooser must stay at its address.
Chooser& Chooser::onStep(const std::function<void(int)>& handler) {
    for (const int step : {-1, +1}) {
        (step < 0 ? previous : next).onClick([this, handler, step] {
            slide(step);
            handler(step);
        });
    }
    return *this;
}

void Chooser::paint(const Painter& painter) const {
    painter.fill(area(), kInk, kButtonRadius);
    painter.text(title, value.box.moved({0, -25}), caption().centred());
}

void Chooser::paintChildren(const Painter& painter) const {
    previous.draw(painter);
    next.draw(painter);
    // Without a step yet, the texts stand still. After +1 they start 24 to the right and move in,
    // after -1 from the left. The clip is set before the shift, so the window stays in place while
    // the texts move through it.
    const double arrived = lastStep == 0 ? 1 : easeOut(progress(age, steppedAt, kSlideTicks));
    paintTexts(painter.clipped(value.box.inset(-4)).translated({lastStep * 24 * (1 - arrived), 0}));
}

void Chooser::paintTexts(const Painter& painter) const {
    if (detail.text.empty()) {
        painter.text(value.text, value.box, value.style.centred());
        return;
    }
    // The two texts stand side by side and give way together.
    constexpr double kGap = 7;
    // Both texts share one size: that of `detail` if it is longer than two bytes, else that of
    // `value`.
    const TextStyle style = value.style.sized(detail.text.size() > 2 ? detail.style.size : value.style.size);
    const TextStyle detailStyle = detail.style.sized(style.size);
    const double first = painter.textWidth(value.text, style) + 0.1;
    const double second = painter.textWidth(detail.text, detailStyle) + 0.1;
    // Shrinks both by the same factor when they do not fit: in a box 207 wide, texts of 150 and
    // 100 get 200 / 250 = 0.8, so 120 and 80 with the gap of 7 between them.
    const double share = std::min(1.0, (value.box.w - kGap) / (first + second));
    const double left = value.box.centre().x - ((first + second) * share + kGap) / 2;
    painter.text(value.text, Rect{left, value.box.y, first * share, value.box.h}, style);
    painter.text(detail.text, Rect{left + first * share + kGap, value.box.y, second * share, value.box.h},
                 detailStyle);
}

void Chooser::slide(int step) {
    lastStep = step;
    steppedAt = age;
}

}  // namespace boots
