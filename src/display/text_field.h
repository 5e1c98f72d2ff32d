#pragma once

#include <optional>
#include <vector>

#include "display/controls.h"

namespace boots {

/// One line of text that the user can edit. A press gives it the keyboard. Letters come and go only at its
/// end, where the caret stands; the selection, if any, is the text's last letters.
class TextField : public Label {
public:
    TextField(std::string name, const Rect& box, const TextStyle& style, std::string text, int maxCharacters);

    /// As typed: what cannot stand on one line is dropped, and what is too long is cut. Selects nothing.
    void replaceText(std::string_view typed);
    /// In place of the selection, or after the text.
    void type(std::string_view typed);
    /// As typed, with each line break a blank.
    void paste(std::string_view pasted);
    /// The selection, or else the last character: Backspace.
    void eraseLast();
    /// The selection: Delete, which has nothing after the caret to take.
    void eraseSelection() {
        if (selected > 0) type({});
    }

    void selectAll();
    /// Whole letters more of the end selected, or fewer where `letters` is negative: Shift with Left or
    /// Right.
    void selectMore(int letters);
    /// Selects the end of the text from where `ending` begins, widened to whole letters; nothing where the
    /// text does not end in it.
    void selectEnding(std::string_view ending);
    void selectNone() { selected = 0; }
    /// The selected end of the text, empty where nothing is.
    std::string selection() const;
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
    /// The text and the caret, within `place`. The caret and the selection's highlight are in `accent`, the
    /// selected letters on it in `ground`, the colour under the field's text.
    void paintText(const Painter& painter, const Rect& place, Color accent, Color ground) const;

    void paint(const Painter& painter) const override {
        paintText(painter, area(), style.color, Color{0x000000});
    }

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
    /// The text with the composition, which is to take the place of the selection.
    std::string shown() const;
    /// Where the selected letters and blanks are drawn: at the line's end, or at the inner end of a run that
    /// ends it against the direction of the line.
    std::vector<Rect> selectionBoxes(const Painter& painter, std::string_view shownText, const Rect& written,
                                     const Rect& place) const;
    /// Characters of the text before the selection.
    int unselected() const;

    /// Underlines the composition, and gives where the caret stands in it, as the input method puts it;
    /// nothing where the line does not end in it as drawn, since blanks at its end are not drawn.
    std::optional<double> paintComposition(const Painter& painter, std::string_view shownText,
                                           const Rect& written, Color ink) const;

    std::string composing;
    int composingCaret = 0;  ///< in characters of the composition
    int selected = 0;        ///< characters at the end of the text, whole letters
    mutable Rect caretBox;
};

}  // namespace boots
