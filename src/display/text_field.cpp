#include "display/text_field.h"

#include "base/text.h"

namespace boots {
namespace {

constexpr int kBlinkTicks = 16;

bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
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
    age = 0;
    if (onChange) onChange();
}

void TextField::eraseLast() {
    replaceText(characters(text, 0, characterCount(text) - 1));
}

void TextField::paintText(const Painter& painter, const Rect& place, Color caret) const {
    const Rect written = painter.text(text, place, style);
    if (!focused || age / kBlinkTicks % 2 == 1) return;

    // Blanks at the end are not drawn, but the caret stands behind them.
    const std::size_t blanks = text.size() - (text.find_last_not_of(' ') + 1);
    const double x =
        std::min(written.right() + static_cast<double>(blanks) * style.size / 4, place.right()) + 3;
    painter.fill(Rect::around({x, place.centre().y}, 2, style.size), caret);
}

}  // namespace boots
