/*
 * Measures and cuts UTF-8 text by way of UTF-32, where a character's position is simply its index.
 * decode() mends broken input first, while encode() converts without a check and relies on being
 * given valid characters. Where a letter has to keep its marks, the bounds come from the cluster
 * functions of base/unicode.h.
 */
#include "base/text.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "base/unicode.h"

namespace boots {
namespace {

constexpr std::u32string_view kBlanks = U" \t\n\r\u00A0\u2002\u2003\u2009\u200B\u3000";

}  // namespace

std::string validText(std::string_view text) {
    std::string valid;
    auto next = text.begin();
    for (auto broken = utf8::find_invalid(next, text.end()); broken != text.end();
         broken = utf8::find_invalid(next, text.end())) {
        valid.append(next, broken).append("\uFFFD");
        // Only one byte is passed over before the search goes on, so two stray bytes in a row give
        // two replacement characters and the sound text after them is kept.
        next = broken + 1;
    }
    return valid.append(next, text.end());
}

std::u32string decode(std::string_view text) {
    // This recurses once at most, as validText() returns text that passes the check.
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

std::string cutCharacters(std::string_view text, int first, int count) {
    const std::u32string all = decode(text);
    if (count <= 0 || first >= static_cast<int>(all.size())) return {};
    const std::size_t end = std::min(all.size(), static_cast<std::size_t>(first) + count);
    // `end` is the first character left out. If it lies inside a cluster, the cut moves back to
    // where that cluster starts: "ae" and a separate accent, cut to 2 characters, has its end at 2
    // and its cut at 1, which leaves "a".
    const std::size_t cut = end == all.size() ? end : clusterStart(all, end);
    // A first cluster longer than the limit leaves nothing at all.
    return cut <= static_cast<std::size_t>(first)
               ? ""
               : encode(std::u32string_view(all).substr(first, cut - first));
}

std::string clusterAt(std::string_view text, int at) {
    const std::u32string all = decode(text);
    if (at < 0 || static_cast<std::size_t>(at) >= all.size()) return {};
    const std::size_t start = clusterStart(all, at);
    return encode(std::u32string_view(all).substr(start, clusterEnd(all, start) - start));
}

std::string upperCase(std::string_view text) {
    // Composing comes last because the capitals may be written with separate marks.
    return encode(boots::composed(boots::upperCase(decode(text))));
}

/// Below U+0300, the first combining mark, text is composed already; its UTF-8 bytes are all below 0xCC.
std::string composed(std::string_view text) {
    if (std::all_of(text.begin(), text.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0xCC; })) {
        return std::string(text);
    }
    return encode(boots::composed(decode(text)));
}

std::string isolated(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    // A name of spaces alone is returned as it is, without the two marks.
    if (first == std::string_view::npos) return std::string(name);
    const std::size_t end = name.find_last_not_of(' ') + 1;
    return std::string(name.substr(0, first)) + "\u2068" + std::string(name.substr(first, end - first)) +
           "\u2069" + std::string(name.substr(end));
}

std::string ordinal(int place) {
    constexpr std::array kPodium{"1st", "2nd", "3rd"};
    return place >= 1 && place <= 3 ? kPodium[place - 1] : std::to_string(place) + "th";
}

}  // namespace boots
