#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace boots {

/// U+2066 LEFT-TO-RIGHT, U+2067 RIGHT-TO-LEFT and U+2068 FIRST STRONG ISOLATE, each closed by U+2069.
inline constexpr char32_t kFirstIsolate = 0x2066;
inline constexpr char32_t kRightToLeftIsolate = 0x2067;
inline constexpr char32_t kLastIsolate = 0x2068;
inline constexpr char32_t kIsolateEnd = 0x2069;

/// Whether a text that stands on its own, as a name does in its label, reads from right to left: its first
/// strong letter does, leaving out those inside isolates. A text without one reads from left to right.
/// That is Unicode's rule for a paragraph, which the texts that open on an isolated name need ("name
/// scored!!", the history's "team [55]"); a browser's dir=auto differs only in taking a first strong letter
/// inside an isolate too.
bool firstStrongIsRightToLeft(std::u32string_view text);

/// The text cut short, followed by "…" that reads on in the direction of its last letter. Where that is
/// not the direction of the line, a mark of the letter's direction keeps the ellipsis beside it: U+200F
/// RIGHT-TO-LEFT MARK after a word that ends on its left, U+200E LEFT-TO-RIGHT MARK after a Latin word in
/// a line that reads from right to left.
std::string withEllipsis(std::string_view kept, bool rightToLeftLine);

/// Where the run that ends a line against the line's direction begins, by the bidirectional algorithm: the
/// right-to-left run at the right of a line that reads from left to right, or the left-to-right run at the
/// left of one that reads from right to left; the line's length where the line ends in its own direction. A
/// letter typed next joins that run at its inner end. A number after letters of the run stands within it,
/// and elsewhere goes with the line, as an Arabic number always does in a line that reads from right to
/// left; a mark goes with the character before it. Blanks, punctuation, symbols and brackets join the run
/// where letters of it come before them, but at the line's end they take the line's direction.
std::size_t finalRunAgainst(std::u32string_view line, bool rightToLeftLine);

}  // namespace boots
