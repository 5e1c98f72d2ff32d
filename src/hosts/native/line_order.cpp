/*
 * Turns a line in reading order into runs in drawing order. Each character gets an embedding level
 * from FriBidi and a script from HarfBuzz; neighbours that agree in font, level and script are
 * joined into a run, and whole runs are then reordered by level. Characters within a run stay in
 * reading order, with a flag for the direction, so the shaper has to turn them.
 */
#include "hosts/native/line_order.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace boots {
namespace {

/// Characters that may need another direction than left to right: everything from Hebrew up, marks included.
constexpr char32_t kFirstRightToLeft = 0x0590;

/// The embedding level of each character: even from left to right, odd from right to left.
std::vector<FriBidiLevel> levelsOf(std::u32string_view text) {
    std::vector<FriBidiLevel> levels(text.size(), 0);
    // Most of the work is skipped for a line with nothing at or above this bound: all of it stays
    // at level 0.
    if (std::none_of(text.begin(), text.end(), [](char32_t c) { return c >= kFirstRightToLeft; })) {
        return levels;
    }

    const std::vector<FriBidiChar> characters(text.begin(), text.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_LTR;
    // Returns 0 on failure, and the levels may then be half written; the line falls back to left
    // to right throughout.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), 0);
    }
    return levels;
}

/// Latin, or a character that takes the script of those around it.
bool plainScript(hb_script_t script) {
    return script == HB_SCRIPT_LATIN || script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

/// The script of each character, where it tells one: the run's script is its first such.
std::vector<std::uint32_t> scriptsOf(std::u32string_view text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<std::uint32_t> scripts(text.size(), 0);
    for (std::size_t index = 0; index < text.size(); ++index) {
        const hb_script_t script = hb_unicode_script(unicode, text[index]);
        // Zero is left for characters that do not decide a script, so that they can join whichever
        // run they stand in.
        if (!plainScript(script)) scripts[index] = hb_script_to_iso15924_tag(script);
    }
    return scripts;
}

/// Reverses each sequence of runs at a level or above, from the highest level down to the lowest odd one.
void putInVisualOrder(std::vector<TextRun>& runs, const std::vector<int>& levels) {
    // The highest level below is read through an iterator that an empty list would not have. Both
    // lists must be of one length, since they share their indices.
    if (runs.empty()) return;
    std::vector<std::size_t> order(runs.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    const int highest = *std::max_element(levels.begin(), levels.end());
    // Without an odd level this stays above the highest, and the loop that reverses does not run.
    int lowestOdd = highest + 1;
    for (const int level : levels) {
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    // Levels 0 1 2 2 1 show why it goes downwards: level 2 turns the runs 0 1 2 3 4 into 0 1 3 2
    // 4, and level 1 then turns all but the first into 0 4 2 3 1. The two runs at level 2 have
    // been turned twice and read forwards again.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t start = 0; start < order.size();) {
            if (levels[order[start]] < level) {
                ++start;
                continue;
            }
            std::size_t stop = start;
            while (stop < order.size() && levels[order[stop]] >= level) ++stop;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(stop));
            start = stop;
        }
    }
    // Copied through the order rather than swapped in place, as the levels still belong to the old
    // positions.
    std::vector<TextRun> ordered;
    ordered.reserve(runs.size());
    for (const std::size_t index : order) ordered.push_back(runs[index]);
    runs = std::move(ordered);
}

}  // namespace

// Needs a font for each character of the text, at the same index; an empty text gives no runs.
std::vector<TextRun> orderedRuns(std::u32string_view text, std::span<const int> fonts) {
    const std::vector<FriBidiLevel> levels = levelsOf(text);
    const std::vector<std::uint32_t> scripts = scriptsOf(text);
    std::vector<TextRun> runs;
    std::vector<int> runLevels;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const bool rightToLeft = levels[index] % 2 == 1;
        if (!runs.empty()) {
            TextRun& last = runs.back();
            const bool sameScript = scripts[index] == 0 || last.script == 0 || scripts[index] == last.script;
            // The level itself is compared, not just the direction: levels 0 and 2 both read from
            // left to right but are reordered differently.
            if (last.font == fonts[index] && runLevels.back() == levels[index] && sameScript) {
                last.end = index + 1;
                // A run that began with undecided characters takes the first script it meets.
                // Scripts 0, A, 0, B thus give one run of three characters in A and a second run
                // in B.
                if (last.script == 0) last.script = scripts[index];
                continue;
            }
        }
        runs.push_back({index, index + 1, fonts[index], rightToLeft, scripts[index]});
        runLevels.push_back(levels[index]);
    }
    putInVisualOrder(runs, runLevels);
    return runs;
}

bool isMark(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return false;
    }
}

bool takesWeight(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER: return true;
        // Marks count along with the letters, so a letter and its accent are not parted by weight.
        default: return isMark(character);
    }
}

}  // namespace boots
