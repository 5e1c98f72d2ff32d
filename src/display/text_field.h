#pragma once

#include <optional>

#include "display/controls.h"

namespace boots {

/// One line of text that the user can edit. A press gives it the keyboard.
class TextField : public Label {
public:
    TextField(std::string name, const Rect& box, const TextStyle& style, std::string text, int maxCharacters);

    /// As typed: what cannot stand on one line is dropped, and what is too long is cut.
    void replaceText(std::string_view typed);
    void append(std::string_view typed) { replaceText(text + std::string(typed)); }
    void eraseLast();
    /// What an input method is composing, shown underlined at the caret, while the field has the keyboard,
    /// until the method commits its text, which then replaces it, or drops it. The caret stands after
    /// `caretAt` of its characters.
    void compose(std::string_view typed, int caretAt);
    const std::string& composition() const { return composing; }
    /// Where the caret stood when last painted, in the field's own units.
    const Rect& caret() const { return caretBox; }

    /// The text with the composition, as shown.
    Readout readout() const override { return {shown(), style.color, frame}; }

    const int maxCharacters;
    bool focused = false;
    Handler onChange;

protected:
    /// The text and the caret, within `place`.
    void paintText(const Painter& painter, const Rect& place, Color caret) const;

    void paint(const Painter& painter) const override { paintText(painter, area(), style.color); }

private:
    /// Where the next letter will appear in the text as shown: behind it and the blanks at its end, or at the
    /// inner end of a run that ends it against the direction of the line.
    double caretX(const Painter& painter, std::string_view shownText, const Rect& written,
                  const Rect& place) const;
    /// The part of `place` that the letters are set in. A line that reads from right to left ends on its
    /// left, so the blanks at its end push its letters to the right, as far as there is room.
    Rect besideTheBlanks(const Painter& painter, std::string_view shownText, const Rect& place) const;
    /// Of the blanks at the end, which are not drawn, in the field's units.
    double blanksWidth(std::string_view shownText) const;
    std::string shown() const { return focused ? text + composing : text; }

    /// Underlines the composition, and gives where the caret stands in it, as the input method puts it;
    /// nothing where the line does not end in it as drawn, since blanks at its end are not drawn.
    std::optional<double> paintComposition(const Painter& painter, std::string_view shownText,
                                           const Rect& written, Color ink) const;

    std::string composing;
    int composingCaret = 0;  ///< in characters of the composition
    mutable Rect caretBox;
};

}  // namespace boots
