#pragma once

#include <string>
#include <string_view>

namespace boots {

/// The text cut short, followed by "…" that reads on in the direction of its last letter. A word that reads
/// from right to left ends on its left, so after one a U+200F RIGHT-TO-LEFT MARK keeps the ellipsis there.
std::string withEllipsis(std::string_view kept);

}  // namespace boots
