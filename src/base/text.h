#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 throughout the game and is measured and cut by characters, never by bytes.
namespace boots {

/// The text with every broken sequence replaced. Outside text passes through this on its way in.
std::string validText(std::string_view text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

int characterCount(std::string_view text);

/// At most `count` characters from position `first` on; empty when the text is too short.
std::string characters(std::string_view text, int first, int count);

/// The text without the blanks at its two ends, however many and of whatever width.
std::string trimmed(std::string_view text);

/// Capitals for Latin, Greek and Cyrillic letters; other characters stay as they are.
std::string upperCase(std::string_view text);

/// "1st", "2nd", "3rd", then the number followed by "th".
std::string ordinal(int place);

}  // namespace boots
