#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace boots {

/// The text cut short, followed by "…" that reads on in the direction of its last letter. A word that reads
/// from right to left ends on its left, so after one a U+200F RIGHT-TO-LEFT MARK keeps the ellipsis there.
std::string withEllipsis(std::string_view kept);

/// Where the right-to-left run that ends a line begins, by the bidirectional algorithm in a line that reads
/// from left to right; the line's length where it ends in left-to-right text. A letter typed next joins that
/// run at its left. A number after right-to-left letters stands within their run, and after left-to-right
/// ones (or at the start) reads left to right; a mark goes with the character before it; blanks and
/// punctuation join the run only where right-to-left text comes before them.
std::size_t finalRightToLeftRun(std::u32string_view line);

}  // namespace boots
