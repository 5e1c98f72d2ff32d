#include "base/text.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace boots {
namespace {

constexpr std::u32string_view kBlanks = U" \t\n\r\u00A0\u2002\u2003\u2009\u200B\u3000";

/// Small letters from `first` to `last`, every `stride`-th of them, stand `distance` above their capitals.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t stride;
    char32_t distance;
};

constexpr std::array<CaseRange, 11> kCaseRanges{{
    {U'a', U'z', 1, 32},
    {U'à', U'ö', 1, 32},
    {U'ø', U'þ', 1, 32},
    {U'ā', U'į', 2, 1},
    {U'ĺ', U'ň', 2, 1},
    {U'ŋ', U'ŷ', 2, 1},
    {U'ź', U'ž', 2, 1},
    {U'α', U'ρ', 1, 32},
    {U'σ', U'ω', 1, 32},
    {U'а', U'я', 1, 32},
    {U'ѐ', U'џ', 1, 80},
}};

char32_t capital(char32_t letter) {
    for (const CaseRange& range : kCaseRanges) {
        if (letter >= range.first && letter <= range.last && (letter - range.first) % range.stride == 0) {
            return letter - range.distance;
        }
    }
    return letter;
}

}  // namespace

std::string validText(std::string_view text) {
    std::string valid;
    auto next = text.begin();
    for (auto broken = utf8::find_invalid(next, text.end()); broken != text.end();
         broken = utf8::find_invalid(next, text.end())) {
        valid.append(next, broken).append("\uFFFD");
        next = broken + 1;
    }
    return valid.append(next, text.end());
}

std::u32string decode(std::string_view text) {
    if (!utf8::is_valid(text.begin(), text.end())) return decode(validText(text));
    std::u32string decoded;
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(decoded));
    return decoded;
}

std::string encode(std::u32string_view characters) {
    std::string encoded;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(encoded));
    return encoded;
}

int characterCount(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::string characters(std::string_view text, int first, int count) {
    const std::u32string all = decode(text);
    if (count <= 0 || first >= static_cast<int>(all.size())) return {};
    return encode(std::u32string_view(all).substr(first, count));
}

std::string trimmed(std::string_view text) {
    const std::u32string all = decode(text);
    const std::size_t first = all.find_first_not_of(kBlanks);
    if (first == std::u32string::npos) return {};
    return encode(std::u32string_view(all).substr(first, all.find_last_not_of(kBlanks) - first + 1));
}

std::string upperCase(std::string_view text) {
    std::u32string all = decode(text);
    std::transform(all.begin(), all.end(), all.begin(), capital);
    return encode(all);
}

std::string ordinal(int place) {
    constexpr std::array kPodium{"1st", "2nd", "3rd"};
    return place >= 1 && place <= 3 ? kPodium[place - 1] : std::to_string(place) + "th";
}

}  // namespace boots
