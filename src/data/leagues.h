#pragma once

#include <array>
#include <string_view>

namespace boots {

struct Stadium {
    int threshold;  ///< a home side stronger than this plays here
    std::string_view name;
};

/// The stadium ladder, lowest first. A stadium's number is its row + 1.
inline constexpr std::array<Stadium, 24> arrStadium{{
    {0, "Grass ground"},      {420, "Village"},
    {480, "Carpark"},         {520, "Forest"},
    {570, "Training ground"}, {570, "Training night"},
    {620, "Athlete court"},   {670, "Warrior arena"},
    {720, "Local stadium"},   {770, "Internation Stadium"},
    {820, "Beacon Point"},    {820, "Crown Terrace"},
    {820, "The Fox Earth"},   {820, "Anchor Quay"},
    {820, "The Honeycomb"},   {820, "Pinewood Bowl"},
    {820, "City Town"},       {820, "Night Owl Park"},
    {820, "Whalebone Bay"},   {820, "The Orbit"},
    {820, "Castle Keep"},     {820, "The Furnace"},
    {860, "Grand Meridian"},  {900, "Final stage"},
}};

inline constexpr int kNightStadiumRow = 5;      ///< the night version of the row before it
inline constexpr int kFirstKitStadiumRow = 10;  ///< plus a kit: the ground of a strong club in that kit

/// The division names, lowest first.
inline constexpr std::array<std::string_view, 16> arrLeague{
    "J-2", "J-1", "I-2", "I-1", "H-2", "H-1", "G-2", "G-1", "F", "E", "D", "C", "B", "A", "S", "SS"};

/// The place in `arrLeague` of the division that begins with club `legDivision` (1 .. 80). Every ten
/// clubs hold two divisions: one begins at the first four of them, the next at the other six.
constexpr int divisionIndex(int legDivision) {
    return (legDivision - 1) / 10 * 2 + ((legDivision - 1) % 10 >= 4 ? 1 : 0);
}

/// The name of that division.
constexpr std::string_view textlegDiv(int legDivision) {
    return arrLeague[divisionIndex(legDivision)];
}

}  // namespace boots
