#include "display/text_direction.h"

#include "base/text.h"
#include "base/unicode.h"

namespace boots {
namespace {

/// Whether the last character with a direction of its own reads from right to left; digits, blanks,
/// punctuation and marks take the direction of those around them.
bool endsRightToLeft(std::u32string_view text) {
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        const BidiClass kind = bidiClass(*character);
        if (kind == BidiClass::Left || kind == BidiClass::Right) return kind == BidiClass::Right;
    }
    return false;
}

}  // namespace

std::string withEllipsis(std::string_view kept) {
    return std::string(kept) + (endsRightToLeft(decode(kept)) ? "…\u200F" : "…");
}

std::size_t finalRightToLeftRun(std::u32string_view line) {
    std::size_t start = line.size();
    BidiClass strong = BidiClass::Left;
    BidiClass previous = BidiClass::Neutral;
    for (std::size_t i = 0; i < line.size(); ++i) {
        BidiClass kind = bidiClass(line[i]);
        if (kind == BidiClass::Mark) kind = previous;
        if (kind == BidiClass::EuropeanNumber) kind = strong;
        if (kind == BidiClass::ArabicNumber) kind = BidiClass::Right;
        if (kind == BidiClass::Left) start = line.size();
        if (kind == BidiClass::Right && start == line.size()) start = i;
        if (kind == BidiClass::Left || kind == BidiClass::Right) strong = kind;
        previous = kind;
    }
    return start;
}

}  // namespace boots
