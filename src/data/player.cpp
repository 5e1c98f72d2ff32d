/*
 * Converts between the stored and the shown form of a player's names and position, and answers
 * questions about a record. Stored names have a blank on each side, and the functions here count
 * on that frame by taking index 1 as the first real character. A blank row is recognised by its
 * surname alone.
 */
#include "data/player.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace boots {
namespace {

// Stands in the order of Position, since both lookups treat the index as the enum value.
constexpr EnumArray<Position, std::string_view, 16> kPositionCodes{
    {" ", " GK ", " DC ", " DL ", " DR ", " DM ", " MD ", " MC ", " MF ", " MA ", " ML ", " MR ", " FM ",
     " FC ", " FL ", " FR "}};

/// "0", "00", "-0", "0.0" and the like, between blanks.
bool readsAsZero(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    // What is left may hold only zeros and dots, with at least one zero and at most one dot:
    // "-0.0" passes, "." and "0.0.0" do not.
    return text.find_first_not_of("0.") == std::string_view::npos &&
           text.find('0') != std::string_view::npos && text.find('.') == text.rfind('.');
}

}  // namespace

std::string_view positionCode(Position position) {
    return kPositionCodes[position];
}

Position positionFromCode(std::string_view code) {
    const auto* found = std::find(kPositionCodes.begin(), kPositionCodes.end(), code);
    return found == kPositionCodes.end() ? Position::None
                                         : static_cast<Position>(found - kPositionCodes.begin());
}

Line lineLetter(Position position) {
    // None must leave first: its code is a single blank and has no letter at index 1.
    if (position == Position::None) return Line::None;
    switch (positionCode(position)[1]) {
        case 'G': return Line::Goal;
        case 'D': return Line::Defence;
        case 'M': return Line::Midfield;
        default: return Line::Forward;
    }
}

std::string framed(std::string_view name) {
    return ' ' + std::string(name) + ' ';
}

std::string unframed(std::string_view name) {
    return characters(name, 1, characterCount(name) - 2);
}

std::string initial(std::string_view name) {
    return clusterAt(name, 1);
}

std::string shortName(const PlayerProfile& profile) {
    return initial(profile.givenName) + ". " + unframed(profile.surname);
}

bool isBlankSurname(std::string_view surname) {
    return surname.size() < 2 || surname[1] == ' ' || readsAsZero(surname);
}

std::optional<std::string> acceptedSurname(std::string_view typed) {
    std::string surname = framed(trimmed(typed));
    if (isBlankSurname(surname)) return std::nullopt;
    return surname;
}

bool isCollectable(PlayerCode code, const PlayerRecord& player) {
    // The rating is -1 until a loading pass, so before that no player qualifies.
    return code != emptyCode && code <= marketCodeLimit && !isBlankRow(player) && player.profile.overall > 0;
}

double conditionOf(const PlayerRecord& player) {
    return player.squadStats ? player.squadStats->condition : 100;
}

double meanRating(const PlayerRecord& player) {
    if (!player.squadStats || player.squadStats->appearances == 0) return 0;
    // The starting 5 in ratingSum counts as one more rating, hence the + 1: a sum of 12.5 after
    // one appearance gives 6.25, cut to 6.2.
    return std::trunc(player.squadStats->ratingSum / (player.squadStats->appearances + 1) * 10) / 10;
}

}  // namespace boots
