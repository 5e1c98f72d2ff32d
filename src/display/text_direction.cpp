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

}  // namespace boots
