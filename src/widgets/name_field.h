/*
 * A text field that paints its own well, title and pencil, and leaves the typed text to paintText.
 */
#pragma once

#include "display/text_field.h"
#include "widgets/pictures.h"

namespace boots {

inline constexpr int kLongestPersonName = 16;  ///< characters
inline constexpr int kLongestClubName = 28;

/// A well to type a name in, its title above the text. 64 high.
class NameField : public TextField {
public:
    NameField(std::string name, const Rect& box, std::string title, std::string text, int maxCharacters)
        : TextField(std::move(name), box, strong(26), std::move(text), maxCharacters),
          title(std::move(title)) {}

    // Set from outside; the field only reads it when painting.
    bool refused = false;  ///< marks it in coral

protected:
    void paint(const Painter& painter) const override {
        // Refusal wins over focus, so a refused field stays coral while it is typed in.
        const Color accent = refused ? kCoral : (focused ? kSky : kMist);
        painter.fill(area(), kInk, kButtonRadius);
        painter.outline(area(), refused || focused ? accent : kRaised, 2, kButtonRadius);
        painter.text(title, Rect{16, box.h / 2 - 24, box.w - 64, 20}, caption(accent));
        painter.picture(icon("pencil", accent), Point{box.w - 26, box.h / 2}, 0.7);
        // In a box 64 high the title takes y 8 to 28 and the text 28 to 58, so they meet without
        // overlapping.
        paintText(painter, {16, box.h / 2 - 4, box.w - 68, 30}, kSky, kInk);
    }

private:
    std::string title;
};

}  // namespace boots
