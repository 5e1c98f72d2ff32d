#include "base/unicode.h"

#include <algorithm>
#include <span>

#include "base/unicode_tables.h"

namespace boots {
namespace {

using namespace unicode;

/// The row about a character in a table in order of `code`; none where the table does not have it.
template <class Row>
const Row* rowOf(std::span<const Row> rows, char32_t code) {
    const auto found = std::lower_bound(rows.begin(), rows.end(), code,
                                        [](const Row& row, char32_t wanted) { return row.code < wanted; });
    return found != rows.end() && found->code == code ? &*found : nullptr;
}

/// The value of the run that holds `code`; the first run begins at 0.
std::uint32_t valueOf(std::span<const std::uint32_t> runs, char32_t code) {
    return *(std::upper_bound(runs.begin(), runs.end(), code << 8 | 0xFF) - 1) & 0xFF;
}

// ---- Grapheme clusters

enum class ClusterClass : std::uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    Joiner,
    Regional,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT
};

/// A consonant, a virama that joins it to the next, or a mark that may stand between them.
enum class ConjunctPart : std::uint8_t { None, Consonant, Linker, Extend };

struct ClusterProperties {
    ClusterClass kind = ClusterClass::Other;
    bool pictographic = false;
    ConjunctPart conjunct = ConjunctPart::None;
};

ClusterProperties clusterPropertiesOf(char32_t code) {
    if (code < 0x80) {  // plain ASCII, without a search
        if (code == '\r') return {ClusterClass::CR};
        if (code == '\n') return {ClusterClass::LF};
        return {code < 0x20 || code == 0x7F ? ClusterClass::Control : ClusterClass::Other};
    }
    const std::uint32_t value = valueOf(clusterClassRuns(), code);
    return {static_cast<ClusterClass>(value & 0xF), (value & 0x10) != 0,
            static_cast<ConjunctPart>(value >> 5)};
}

bool isBreakAround(ClusterClass kind) {
    return kind == ClusterClass::CR || kind == ClusterClass::LF || kind == ClusterClass::Control;
}

/// Hangul syllables hold together as their jamo are spelt: leading consonants, vowels, trailing consonants.
bool joinsHangul(ClusterClass before, ClusterClass after) {
    using enum ClusterClass;
    switch (before) {
        case L: return after == L || after == V || after == LV || after == LVT;
        case LV:
        case V: return after == V || after == T;
        case LVT:
        case T: return after == T;
        default: return false;
    }
}

/// The cluster being read, one character at a time, with what the rules that look further back need to know.
class Cluster {
public:
    explicit Cluster(char32_t first) { take(clusterPropertiesOf(first)); }

    /// Whether `next` belongs to the cluster; it is taken if it does.
    bool takes(char32_t next) {
        const ClusterProperties properties = clusterPropertiesOf(next);
        if (!joins(properties)) return false;
        take(properties);
        return true;
    }

private:
    bool joins(const ClusterProperties& next) const {
        using enum ClusterClass;
        if (last.kind == CR) return next.kind == LF;
        if (isBreakAround(last.kind) || isBreakAround(next.kind)) return false;
        if (joinsHangul(last.kind, next.kind)) return true;
        if (next.kind == Extend || next.kind == Joiner || next.kind == SpacingMark || last.kind == Prepend) {
            return true;
        }
        if (next.conjunct == ConjunctPart::Consonant && linked) return true;
        if (next.pictographic && last.kind == Joiner && joinedPictograph) return true;
        return last.kind == Regional && next.kind == Regional && regionals % 2 == 1;
    }

    void take(const ClusterProperties& next) {
        joinedPictograph = next.kind == ClusterClass::Joiner && afterPictograph;
        afterPictograph = next.pictographic || (afterPictograph && next.kind == ClusterClass::Extend);
        regionals = next.kind == ClusterClass::Regional ? regionals + 1 : 0;
        switch (next.conjunct) {
            case ConjunctPart::Consonant:
                inConjunct = true;
                linked = false;
                break;
            case ConjunctPart::Linker: linked = inConjunct; break;
            case ConjunctPart::Extend: break;
            case ConjunctPart::None: inConjunct = linked = false; break;
        }
        last = next;
    }

    ClusterProperties last;
    bool afterPictograph = false;   ///< a pictograph and then only extending marks
    bool joinedPictograph = false;  ///< that, and then a zero-width joiner
    int regionals = 0;              ///< regional indicators in a row: two make a flag
    bool inConjunct = false;        ///< a consonant and then only viramas and marks
    bool linked = false;            ///< that, with a virama among them
};

// ---- Normalisation

// Hangul syllables are numbered by their jamo: a leading consonant, a vowel and a trailing consonant or none.
constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kFirstLeading = 0x1100;
constexpr char32_t kFirstVowel = 0x1161;
constexpr char32_t kNoTrailing = 0x11A7;  ///< one before the first trailing consonant
constexpr char32_t kLeadings = 19;
constexpr char32_t kVowels = 21;
constexpr char32_t kTrailings = 28;  ///< with none
constexpr char32_t kSyllables = kLeadings * kVowels * kTrailings;

/// Below this no character decomposes or combines.
constexpr char32_t kFirstMark = 0x300;

bool isSyllable(char32_t code) {
    return code >= kFirstSyllable && code < kFirstSyllable + kSyllables;
}

int combiningClassOf(char32_t code) {
    return code < kFirstMark ? 0 : static_cast<int>(valueOf(combiningClassRuns(), code));
}

void appendDecomposed(char32_t code, std::u32string& to) {
    if (isSyllable(code)) {
        const char32_t index = code - kFirstSyllable;
        to += static_cast<char32_t>(kFirstLeading + index / (kVowels * kTrailings));
        to += static_cast<char32_t>(kFirstVowel + index % (kVowels * kTrailings) / kTrailings);
        if (index % kTrailings != 0) to += static_cast<char32_t>(kNoTrailing + index % kTrailings);
        return;
    }
    const Decomposition* found = rowOf(decompositions(), code);
    if (found == nullptr) {
        to += code;
        return;
    }
    appendDecomposed(found->first, to);
    if (found->second != 0) appendDecomposed(found->second, to);
}

/// Marks that follow a letter in any order mean the same: they are put in the order of their combining
/// classes.
void orderMarks(std::u32string& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        const int kind = combiningClassOf(text[i]);
        if (kind == 0) continue;
        for (std::size_t j = i; j > 0 && combiningClassOf(text[j - 1]) > kind; --j) {
            std::swap(text[j - 1], text[j]);
        }
    }
}

/// The character that `first` and `second` compose, or 0.
char32_t composite(char32_t first, char32_t second) {
    if (first >= kFirstLeading && first < kFirstLeading + kLeadings && second >= kFirstVowel &&
        second < kFirstVowel + kVowels) {
        return kFirstSyllable + ((first - kFirstLeading) * kVowels + second - kFirstVowel) * kTrailings;
    }
    if (isSyllable(first) && (first - kFirstSyllable) % kTrailings == 0 && second > kNoTrailing &&
        second < kNoTrailing + kTrailings) {
        return first + second - kNoTrailing;
    }
    const auto rows = compositions();
    const auto found = std::lower_bound(rows.begin(), rows.end(), std::pair{first, second},
                                        [](const Composition& row, std::pair<char32_t, char32_t> wanted) {
                                            return std::pair{row.first, row.second} < wanted;
                                        });
    return found != rows.end() && found->first == first && found->second == second ? found->composite : 0;
}

/// Joins each mark to the letter before it where one character holds both, unless a mark of the same or a
/// higher class stands between them.
void compose(std::u32string& text) {
    if (text.empty()) return;
    std::size_t starter = 0;
    constexpr int kBlocked = 256;  // above every combining class
    int lastClass = combiningClassOf(text[0]) == 0 ? 0 : kBlocked;
    std::size_t kept = 1;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t code = text[i];
        const int kind = combiningClassOf(code);
        const char32_t joined = composite(text[starter], code);
        if (joined != 0 && (lastClass < kind || lastClass == 0)) {
            text[starter] = joined;
            continue;
        }
        if (kind == 0) starter = kept;
        lastClass = kind;
        text[kept++] = code;
    }
    text.resize(kept);
}

// ---- Case

void appendMappedUpperCase(char32_t code, std::u32string& to) {
    if (const SpecialCase* special = rowOf(specialUpperCases(), code)) {
        for (const char32_t upper : special->upper) {
            if (upper != 0) to += upper;
        }
        return;
    }
    const auto ranges = upperCaseRanges();
    auto range = std::upper_bound(ranges.begin(), ranges.end(), code,
                                  [](char32_t wanted, const CaseRange& row) { return wanted < row.first; });
    if (range != ranges.begin() && code <= (--range)->last && (code - range->first) % range->stride == 0) {
        to += static_cast<char32_t>(static_cast<std::int32_t>(code) + range->distance);
        return;
    }
    to += code;
}

void appendUpperCase(char32_t character, std::u32string& to) {
    if (character < 0x80) {
        to +=
            static_cast<char32_t>(character >= 'a' && character <= 'z' ? character - ('a' - 'A') : character);
        return;
    }
    appendMappedUpperCase(character, to);
}

constexpr char32_t kAcute = 0x301;  ///< the oxia or tonos, which only vowels take
constexpr char32_t kDiaeresis = 0x308;
constexpr char32_t kIotaSubscript = 0x345;
constexpr char32_t kCapitalEta = 0x397;

enum class CaseContext : std::uint8_t { Uncased, Cased, Ignorable };

CaseContext caseContextOf(char32_t code) {
    return static_cast<CaseContext>(valueOf(caseContextRuns(), code));
}

/// Whether the first character from `from` to `to` that is not case-ignorable is a cased letter.
template <class Iterator>
bool casedLetterLeads(Iterator from, Iterator to) {
    const auto found =
        std::find_if(from, to, [](char32_t code) { return caseContextOf(code) != CaseContext::Ignorable; });
    return found != to && caseContextOf(*found) == CaseContext::Cased;
}

/// Whether the letter from `first` to `end` stands as a word by itself: on neither side is the nearest
/// character that is not case-ignorable (a mark, an apostrophe, a full stop) a cased letter. Unicode reads
/// the end of a word so for the final sigma.
bool isWordByItself(std::u32string_view text, std::size_t first, std::size_t end) {
    return !casedLetterLeads(text.rend() - static_cast<std::ptrdiff_t>(first), text.rend()) &&
           !casedLetterLeads(text.begin() + static_cast<std::ptrdiff_t>(end), text.end());
}

const GreekLetter* greekLetterOf(char32_t code) {
    return rowOf(greekLetters(), code);
}

/// Appends the capital of the Greek letter at `at` and takes the marks that follow it; gives where the next
/// letter begins. `afterAccent` says whether the letter before was a vowel with an accent, and comes back
/// saying whether this one is.
std::size_t appendGreekCapital(std::u32string_view text, std::size_t at, bool& afterAccent,
                               std::u32string& to) {
    const std::size_t first = at;
    const GreekLetter& letter = *greekLetterOf(text[at]);
    std::uint8_t marks = letter.marks;
    int subscripts = (marks & kGreekIotaSubscript) != 0 ? 1 : 0;
    for (++at; at < text.size(); ++at) {
        const GreekLetter* mark = greekLetterOf(text[at]);
        if (mark == nullptr || mark->capital != 0) break;
        marks |= mark->marks;
        subscripts += (mark->marks & kGreekIotaSubscript) != 0 ? 1 : 0;
    }
    // Without its accent the vowel before would read as one sound with this one: the diaeresis keeps them
    // apart, on the letters that take one (Ι and Υ).
    if (afterAccent && composite(letter.capital, kDiaeresis) != 0) marks |= kGreekDiaeresis;
    afterAccent =
        (marks & (kGreekAccent | kGreekDiaeresis)) == kGreekAccent && composite(letter.capital, kAcute) != 0;
    to += letter.capital;
    // Alone, ή is the word "or", which keeps its accent so as not to read as the article η.
    if (letter.capital == kCapitalEta && (marks & kGreekAccent) != 0 && subscripts == 0 &&
        isWordByItself(text, first, at)) {
        to += kAcute;
    }
    if ((marks & kGreekDiaeresis) != 0) to += kDiaeresis;
    for (; subscripts > 0; --subscripts) appendUpperCase(kIotaSubscript, to);
    return at;
}

}  // namespace

BidiClass bidiClass(char32_t character) {
    if (character < 0x80) {
        if ((character | 0x20) >= 'a' && (character | 0x20) <= 'z') return BidiClass::Left;
        return character >= '0' && character <= '9' ? BidiClass::EuropeanNumber : BidiClass::Neutral;
    }
    return static_cast<BidiClass>(valueOf(bidiClassRuns(), character));
}

bool isFormatting(char32_t character) {
    return character >= 0x80 && valueOf(formattingRuns(), character) != 0;
}

std::u32string upperCase(std::u32string_view text) {
    std::u32string capitals;
    bool afterAccent = false;
    for (std::size_t at = 0; at < text.size();) {
        const GreekLetter* letter = greekLetterOf(text[at]);
        if (letter != nullptr && letter->capital != 0) {
            at = appendGreekCapital(text, at, afterAccent, capitals);
        } else {
            appendUpperCase(text[at++], capitals);
            afterAccent = false;
        }
    }
    return capitals;
}

std::u32string composed(std::u32string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char32_t code) { return code < kFirstMark; })) {
        return std::u32string(text);
    }
    std::u32string result;
    for (const char32_t code : text) appendDecomposed(code, result);
    orderMarks(result);
    compose(result);
    return result;
}

std::size_t clusterEnd(std::u32string_view text, std::size_t first) {
    if (first >= text.size()) return text.size();
    Cluster cluster(text[first]);
    std::size_t end = first + 1;
    while (end < text.size() && cluster.takes(text[end])) ++end;
    return end;
}

std::size_t clusterStart(std::u32string_view text, std::size_t at) {
    std::size_t start = 0;
    for (std::size_t end = clusterEnd(text, 0); end <= at && end > start; end = clusterEnd(text, end))
        start = end;
    return start;
}

}  // namespace boots
