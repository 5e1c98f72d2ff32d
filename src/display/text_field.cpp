#include "display/text_field.h"

#include <algorithm>

#include "base/text.h"
#include "base/unicode.h"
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
    onPress([this] {
        age = 0;  // the caret shows at once
        selectNone();
    });
}

void TextField::replaceText(std::string_view typed) {
    std::u32string kept = decode(composed(typed));
    std::erase_if(kept, isControlCharacter);
    text = cutCharacters(encode(kept), 0, maxCharacters);
    composing.clear();
    selected = 0;
    age = 0;
    if (onChange) onChange();
}

void TextField::type(std::string_view typed) {
    replaceText(characters(text, 0, unselected()) + std::string(typed));
}

void TextField::paste(std::string_view pasted) {
    const std::string kept = validText(pasted);
    std::string line;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept.compare(i, 2, "\r\n") == 0) continue;  // one break, as Windows writes it
        line += kept[i] == '\n' || kept[i] == '\r' ? ' ' : kept[i];
    }
    type(line);
}

void TextField::eraseLast() {
    if (selected > 0) return eraseSelection();
    replaceText(characters(text, 0, characterCount(text) - 1));
}

void TextField::selectAll() {
    selected = characterCount(text);
}

void TextField::selectMore(int letters) {
    const std::u32string all = decode(text);
    std::size_t first = static_cast<std::size_t>(unselected());
    for (; letters > 0 && first > 0; --letters) first = clusterStart(all, first - 1);
    for (; letters < 0 && first < all.size(); ++letters) first = clusterEnd(all, first);
    selected = static_cast<int>(all.size() - first);
}

void TextField::selectEnding(std::string_view ending) {
    selected = 0;
    if (ending.empty() || !std::string_view(text).ends_with(ending)) return;
    const std::u32string all = decode(text);
    selected = static_cast<int>(all.size() - clusterStart(all, all.size() - decode(ending).size()));
}

std::string TextField::selection() const {
    return characters(text, unselected(), selected);
}

int TextField::unselected() const {
    return std::max(characterCount(text) - selected, 0);
}

std::string TextField::shown() const {
    if (!focused) return text;
    return composing.empty() ? text : characters(text, 0, unselected()) + composing;
}

void TextField::compose(std::string_view typed, int caretAt) {
    std::u32string kept = decode(typed);
    std::erase_if(kept, isControlCharacter);
    composing = encode(kept);
    composingCaret = std::clamp(caretAt, 0, static_cast<int>(kept.size()));
    age = 0;
}

void TextField::paintText(const Painter& painter, const Rect& place, Color accent, Color ground) const {
    const std::string line = shown();
    const Rect letters = besideTheBlanks(painter, line, place);
    const Rect written = painter.text(line, letters, style);
    const std::optional<double> inComposition =
        focused && !composing.empty() ? paintComposition(painter, line, written, accent) : std::nullopt;
    const double x = inComposition ? *inComposition : caretX(painter, line, written, place);
    caretBox = Rect::around({x, place.centre().y}, 2, style.size);
    if (!focused) return;
    if (selected > 0 && composing.empty()) {
        // As in any field, the selected letters stand out, and no caret shows beside them.
        for (const Rect& box : selectionBoxes(painter, line, written, place)) {
            painter.fill(box, accent);
            painter.clipped(box).text(line, letters, style.with(&TextStyle::color, ground));
        }
    } else if (age / kBlinkTicks % 2 == 0) {
        painter.fill(caretBox, accent);
    }
}

std::vector<Rect> TextField::selectionBoxes(const Painter& painter, std::string_view shownText,
                                            const Rect& written, const Rect& place) const {
    const std::u32string line = drawnLine(shownText);
    const bool rightToLeft = firstStrongIsRightToLeft(line);
    const double top = place.centre().y - style.size / 2;
    std::vector<Rect> boxes;

    // The blanks at the end, which are not drawn, behind the line's end as the caret stands behind them.
    const auto blanks = static_cast<int>(blanksAtTheEnd(shownText));
    const int selectedBlanks = std::min(blanks, selected);
    const double blank = blanksWidth(" ");
    const double lineEnd = rightToLeft ? written.x : written.right();
    const double outer =
        std::clamp(lineEnd + (rightToLeft ? -blanks : blanks) * blank, place.x, place.right());
    const double inner =
        std::clamp(outer + (rightToLeft ? selectedBlanks : -selectedBlanks) * blank, place.x, place.right());
    if (inner != outer) boxes.push_back({std::min(inner, outer), top, std::abs(outer - inner), style.size});

    // The letters: the end of the line's own direction, or of the run against it that ends it.
    const int selectedLetters = std::min(selected - selectedBlanks, static_cast<int>(line.size()));
    const double width = painter.textWidth(encode(line), style);
    if (selectedLetters <= 0 || width <= 0) return boxes;
    // The width of a part's end from `from` on, as drawn, with the blanks that it begins with, which a
    // measure of the end alone would drop.
    const auto widthFrom = [&](std::u32string_view part, std::size_t from) {
        const double drawn = part[from] == ' ' ? painter.textWidth(encode(part), style) -
                                                     painter.textWidth(encode(part.substr(0, from)), style)
                                               : painter.textWidth(encode(part.substr(from)), style);
        return drawn * written.w / width;  // the line may have been squeezed
    };
    const std::size_t first = line.size() - static_cast<std::size_t>(selectedLetters);
    const std::size_t run = finalRunAgainst(line, rightToLeft);
    const bool inRun =
        run < line.size() && first >= run;  // where the selected letters end: the run's inner end
    const double runWidth = inRun ? widthFrom(line, run) : 0;
    const double end = !inRun ? lineEnd : rightToLeft ? written.x + runWidth : written.right() - runWidth;
    const double across =
        inRun ? widthFrom(std::u32string_view(line).substr(run), first - run) : widthFrom(line, first);
    const bool endOnTheRight = inRun == rightToLeft;
    boxes.push_back({endOnTheRight ? end - across : end, top, across, style.size});
    return boxes;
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
