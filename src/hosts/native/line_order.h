#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace boots {

/// Characters of a line that one font draws, in one direction and one script, so that they shape together.
struct TextRun {
    std::size_t begin = 0;  ///< into the line's characters, in reading order
    std::size_t end = 0;
    int font = 0;  ///< as given for the run's characters
    bool rightToLeft = false;
    std::uint32_t script =
        0;  ///< ISO 15924, as HarfBuzz tags it; 0 for Latin and for characters of any script
};

/// Splits a line whose characters each come with the font that draws them into runs, and puts the runs in the
/// order in which they are drawn from the left, by the Unicode bidirectional algorithm. The line reads from
/// left to right, as the fields and labels that hold it are laid out, so right-to-left words and the numbers
/// among them turn within it and a name of one script only stays where it would be in any other.
std::vector<TextRun> orderedRuns(std::u32string_view text, std::span<const int> fonts);

/// A combining mark, drawn onto the character before it.
bool isMark(char32_t character);

/// A letter, mark or digit of any script, which takes the weight of its style; symbols and emoji keep the one
/// weight that they come in, since emboldened their inner shapes fill in.
bool takesWeight(char32_t character);

}  // namespace boots
