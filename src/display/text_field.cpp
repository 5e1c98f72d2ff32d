#include "display/text_field.h"

#include <algorithm>

#include "base/text.h"
#include "display/text_direction.h"

namespace boots {
namespace {

constexpr int kBlinkTicks = 16;

bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

/// The line as it is drawn, without the blanks around it.
std::u32string drawnLine(std::string_view shownText) {
    const std::size_t first = shownText.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return decode(shownText.substr(first, shownText.find_last_not_of(' ') + 1 - first));
}

std::size_t blanksAtTheEnd(std::string_view shownText) {
    return shownText.size() - (shownText.find_last_not_of(' ') + 1);
}

}  // namespace

TextField::TextField(std::string name, const Rect& box, const TextStyle& style, std::string text,
                     int maxCharacters)
    : Label(std::move(name), box, style, std::move(text)), maxCharacters(maxCharacters) {
    onPress([this] { age = 0; });  // the caret shows at once
}

void TextField::replaceText(std::string_view typed) {
    std::u32string kept = decode(composed(typed));
    std::erase_if(kept, isControlCharacter);
    text = cutCharacters(encode(kept), 0, maxCharacters);
    composing.clear();
    age = 0;
    if (onChange) onChange();
}

void TextField::eraseLast() {
    replaceText(characters(text, 0, characterCount(text) - 1));
}

void TextField::compose(std::string_view typed, int caretAt) {
    std::u32string kept = decode(typed);
    std::erase_if(kept, isControlCharacter);
    composing = encode(kept);
    composingCaret = std::clamp(caretAt, 0, static_cast<int>(kept.size()));
    age = 0;
}

void TextField::paintText(const Painter& painter, const Rect& place, Color caret) const {
    const std::string line = shown();
    const Rect written = painter.text(line, besideTheBlanks(painter, line, place), style);
    const std::optional<double> inComposition =
        focused && !composing.empty() ? paintComposition(painter, line, written, caret) : std::nullopt;
    const double x = inComposition ? *inComposition : caretX(painter, line, written, place);
    caretBox = Rect::around({x, place.centre().y}, 2, style.size);
    if (focused && age / kBlinkTicks % 2 == 0) painter.fill(caretBox, caret);
}

std::optional<double> TextField::paintComposition(const Painter& painter, std::string_view shownText,
                                                  const Rect& written, Color ink) const {
    const std::u32string line = drawnLine(shownText);
    const std::u32string composition = decode(composing);
    const double width = painter.textWidth(encode(line), style);
    if (width <= 0 || !std::u32string_view(line).ends_with(composition)) return std::nullopt;
    const auto widthOf = [&](std::u32string_view part) {
        return painter.textWidth(encode(part), style) * written.w / width;  // the line may have been squeezed
    };
    // The composition ends the text. Where the line ends in a run against its direction, the composition
    // ends that run, at the run's inner end; otherwise it stands at the line's end.
    const bool rightToLeftLine = firstStrongIsRightToLeft(line);
    const std::size_t run = finalRunAgainst(line, rightToLeftLine);
    const bool inRun = run <= line.size() - composition.size();
    const double runWidth = inRun ? widthOf(std::u32string_view(line).substr(run)) : 0;
    const double composedWidth = widthOf(composition);
    double left = rightToLeftLine ? written.x : written.right() - composedWidth;
    if (inRun) left = rightToLeftLine ? written.x + runWidth - composedWidth : written.right() - runWidth;
    painter.fill({left, written.bottom() + 1, composedWidth, 2}, ink);

    const double caretIn =
        widthOf(std::u32string_view(composition).substr(0, static_cast<std::size_t>(composingCaret)));
    const bool rightToLeftComposition = inRun != rightToLeftLine;
    return rightToLeftComposition ? left + composedWidth - caretIn : left + caretIn;
}

Rect TextField::besideTheBlanks(const Painter& painter, std::string_view shownText, const Rect& place) const {
    const std::u32string line = drawnLine(shownText);
    if (!firstStrongIsRightToLeft(line)) return place;
    const double room = std::max(place.w - painter.textWidth(encode(line), style), 0.0);
    const double shift = std::min(blanksWidth(shownText), room);
    return {place.x + shift, place.y, place.w - shift, place.h};
}

double TextField::caretX(const Painter& painter, std::string_view shownText, const Rect& written,
                         const Rect& place) const {
    const std::u32string line = drawnLine(shownText);
    const bool rightToLeft = firstStrongIsRightToLeft(line);
    const std::size_t run = finalRunAgainst(line, rightToLeft);
    if (run < line.size() && blanksAtTheEnd(shownText) == 0) {
        // Measured as the line less the run, since a measure of the text before the run would drop its
        // blanks.
        const double width = painter.textWidth(encode(line), style);
        const double runWidth = painter.textWidth(encode(std::u32string_view(line).substr(run)), style);
        if (width > 0) {
            // Where the run meets the rest of the line, clear of the run's letters.
            const double edge = rightToLeft ? runWidth : width - runWidth;
            return written.x + written.w * edge / width + (rightToLeft ? 1 : -1);
        }
    }
    // Blanks at the end are not drawn, but the caret stands behind them: on the right of a line that reads
    // from left to right, on the left of one that reads from right to left. They go with the line, whatever
    // run they follow, as a browser's own field sets them.
    const double blanks = blanksWidth(shownText);
    if (rightToLeft) return std::max(written.x - blanks, place.x) - 3;
    return std::min(written.right() + blanks, place.right()) + 3;
}

double TextField::blanksWidth(std::string_view shownText) const {
    return static_cast<double>(blanksAtTheEnd(shownText)) * style.size / 4;
}

}  // namespace boots
