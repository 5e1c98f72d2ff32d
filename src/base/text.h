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

/// As `characters`, but cut back where needed so that no grapheme cluster is split: a letter keeps its marks,
/// and a syllable, a flag or an emoji sequence stays whole. A limit counts characters all the same.
std::string cutCharacters(std::string_view text, int first, int count);

/// The grapheme cluster that holds character `at`, as an initial: a letter with its marks, a syllable, a
/// flag.
std::string clusterAt(std::string_view text, int at);

/// Capitals by Unicode's full case mapping in no particular language (ς gives Σ, ß gives SS), with Greek
/// written without its accents (base/unicode.h), composed.
std::string upperCase(std::string_view text);

/// The text in Unicode's composed form (NFC), as text that comes in is held: a letter typed with separate
/// marks is then the same text as the letter typed whole.
std::string composed(std::string_view text);

/// A name as it goes into a sentence or a list, between U+2068 FIRST STRONG ISOLATE and U+2069 POP
/// DIRECTIONAL ISOLATE: its own direction, and any direction marks that it holds, stay inside it and leave
/// the words around it in their order. The two marks draw nothing. The blanks of a stored name, " Marlow ",
/// stay outside, where they part it from the words beside it whichever way it reads.
std::string isolated(std::string_view name);

/// "1st", "2nd", "3rd", then the number followed by "th".
std::string ordinal(int place);

}  // namespace boots
