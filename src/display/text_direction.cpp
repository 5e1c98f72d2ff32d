/*
 * Works out which way text reads from the bidirectional class of its characters, for a whole text,
 * for a cut one that gets an ellipsis, and for the run that ends a line. Each function makes a
 * single pass and keeps only a little state.
 */
#include "display/text_direction.h"

#include "base/text.h"
#include "base/unicode.h"

namespace boots {
namespace {

/// The direction of the last character with a direction of its own, Neutral where none has one; digits,
/// blanks, punctuation and marks take the direction of those around them.
BidiClass lastStrong(std::u32string_view text) {
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        const BidiClass kind = bidiClass(*character);
        if (kind == BidiClass::Left || kind == BidiClass::Right) return kind;
    }
    return BidiClass::Neutral;
}

}  // namespace

bool firstStrongIsRightToLeft(std::u32string_view text) {
    int isolates = 0;
    for (const char32_t character : text) {
        if (character >= kFirstIsolate && character <= kLastIsolate) ++isolates;
        // An end mark with no isolate open is ignored, so the depth never falls below zero.
        if (character == kIsolateEnd && isolates > 0) --isolates;
        if (isolates > 0) continue;
        const BidiClass kind = bidiClass(character);
        if (kind == BidiClass::Left || kind == BidiClass::Right) return kind == BidiClass::Right;
    }
    return false;
}

std::string withEllipsis(std::string_view kept, bool rightToLeftLine) {
    const BidiClass last = lastStrong(decode(kept));
    // The ellipsis has no direction of its own; between a letter and a mark that agree, it takes
    // theirs.
    if (last == BidiClass::Right && !rightToLeftLine) return std::string(kept) + "…\u200F";
    if (last == BidiClass::Left && rightToLeftLine) return std::string(kept) + "…\u200E";
    return std::string(kept) + "…";
}

std::size_t finalRunAgainst(std::u32string_view line, bool rightToLeftLine) {
    const BidiClass own = rightToLeftLine ? BidiClass::Right : BidiClass::Left;
    const BidiClass against = rightToLeftLine ? BidiClass::Left : BidiClass::Right;
    // The line's length stands for "no run open": a character of the line's own direction restores
    // it, and the next one against it sets the start.
    std::size_t start = line.size();
    BidiClass strong = own;
    BidiClass previous = BidiClass::Neutral;
    for (std::size_t i = 0; i < line.size(); ++i) {
        BidiClass kind = bidiClass(line[i]);
        if (kind == BidiClass::Mark) kind = previous;
        // Takes the direction of the last strong character, or the line's own before any. In a
        // left-to-right line of two Latin letters, a blank, two Hebrew letters and "12", the
        // digits count as Right and the run starts at 3.
        if (kind == BidiClass::EuropeanNumber) kind = strong;
        if (kind == BidiClass::ArabicNumber) kind = rightToLeftLine ? BidiClass::Right : strong;
        if (kind == own) start = line.size();
        if (kind == against && start == line.size()) start = i;
        if (kind == BidiClass::Left || kind == BidiClass::Right) strong = kind;
        previous = kind;
    }
    return previous == BidiClass::Neutral ? line.size() : start;
}

}  // namespace boots
