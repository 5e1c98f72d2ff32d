#pragma once

#include <array>
#include <cstdint>
#include <span>

// The tables that the build writes from the Unicode Character Database (tools/makeunicode). A "run" is
// `first << 8 | value`: the code points from `first` to the next run's first all have that value, so a lookup
// is one binary search.
namespace boots::unicode {

/// The grapheme cluster class of each code point (enum class ClusterClass in the low four bits), whether it
/// is pictographic (bit 4), and its part in an Indic conjunct (bits 5 and 6: consonant 1, virama 2, a mark
/// between 3).
std::span<const std::uint32_t> clusterClassRuns();

/// The bidirectional class of each code point, as enum class BidiClass.
std::span<const std::uint32_t> bidiClassRuns();

/// 1 for each joiner, variation selector and mark of direction (Join_Control, Variation_Selector and
/// Bidi_Control), 0 for every other code point.
std::span<const std::uint32_t> formattingRuns();

/// The canonical combining class of each code point, 0 to 240.
std::span<const std::uint32_t> combiningClassRuns();

/// How each code point counts where the ends of a word are found, as enum class CaseContext: 1 for a cased
/// letter, 2 for one that is looked past there, as a mark, an apostrophe or a full stop is (Unicode's Cased
/// and Case_Ignorable; one that is both is looked past).
std::span<const std::uint32_t> caseContextRuns();

/// A character that is canonically the same as `first` followed by `second`, or as `first` alone where
/// `second` is 0. In order of `code`; Hangul syllables are left out, being decomposed by arithmetic.
struct Decomposition {
    char32_t code;
    char32_t first;
    char32_t second;
};
std::span<const Decomposition> decompositions();

/// The pairs that compose, less those excluded from composition, in order of the pair.
struct Composition {
    char32_t first;
    char32_t second;
    char32_t composite;
};
std::span<const Composition> compositions();

/// Small letters from `first` to `last`, every `stride`-th of them, stand `distance` from their capitals.
struct CaseRange {
    char32_t first;
    char32_t last;
    std::int32_t stride;
    std::int32_t distance;
};
std::span<const CaseRange> upperCaseRanges();

/// What a Greek letter's marks, or a mark that follows one, do to its capital (bits of `GreekLetter::marks`).
enum GreekMark : std::uint8_t {
    kGreekAccent = 1,         ///< an accent, which the capital drops: varia, oxia or tonos, perispomeni
    kGreekDiaeresis = 2,      ///< which the capital keeps
    kGreekIotaSubscript = 4,  ///< the ypogegrammeni, written as a capital iota after the capital
};

/// A cased Greek letter, `capital` being the capital of its letter without any mark; or, with `capital` 0, a
/// mark that a Greek letter decomposes into. The marks of neither kind that are not in `marks` (breathings,
/// macron, breve) also go from the capital. In order of `code`.
struct GreekLetter {
    char32_t code;
    char32_t capital;
    std::uint8_t marks;
};
std::span<const GreekLetter> greekLetters();

/// A letter whose capital is more than one character in every language (ß is SS); the unused ones are 0.
struct SpecialCase {
    char32_t code;
    std::array<char32_t, 3> upper;
};
std::span<const SpecialCase> specialUpperCases();

}  // namespace boots::unicode
