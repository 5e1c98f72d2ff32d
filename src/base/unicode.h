#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the Unicode Character Database says of a character, and the algorithms built on it, for text decoded
// into code points. base/text.h gives the same for UTF-8.
namespace boots {

/// The bidirectional classes that decide where a character stands in a line: the strong directions, the two
/// kinds of number, and a mark that takes the class of the character before it. Everything else is neutral.
enum class BidiClass : std::uint8_t { Neutral, Left, Right, EuropeanNumber, ArabicNumber, Mark };

BidiClass bidiClass(char32_t character);

/// A joiner, a variation selector or a mark of direction: it changes how the characters around it are drawn
/// or ordered, and has no picture of its own.
bool isFormatting(char32_t character);

/// Capitals by Unicode's full case mapping in no particular language (ß gives SS), but for Greek, which is
/// written in capitals as Greeks write them: its letters lose their accents and breathings and keep the
/// diaeresis, and an ι or υ after a vowel that lost its accent takes one (Μάιος gives ΜΑΪΟΣ). Only ή standing
/// by itself, the word "or", keeps its accent (Ή).
std::u32string upperCase(std::u32string_view text);

/// The text in Unicode's composed form (NFC): a letter typed as a letter and separate marks becomes the one
/// character that a keyboard with the letter gives.
std::u32string composed(std::u32string_view text);

/// Where the grapheme cluster (Unicode's extended cluster, with the Indic conjuncts) that begins at `first`
/// ends: a letter with its marks, a syllable, a flag, an emoji joined to others.
std::size_t clusterEnd(std::u32string_view text, std::size_t first);

/// The last place between clusters at or before `at`, 0 at the least.
std::size_t clusterStart(std::u32string_view text, std::size_t at);

}  // namespace boots
