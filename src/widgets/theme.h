#pragma once

#include <array>

#include "data/team.h"
#include "display/text_layout.h"

// Match night under floodlights: navy panels, chalk tickets, and one volt-green thing to do next.
namespace boots {

inline constexpr Color kInk{0x0A1022};  ///< wells and outlines
inline constexpr Color kNight{0x111B3A};
inline constexpr Color kPanel{0x1B2950};
inline constexpr Color kSecondRow{0x22335F};
inline constexpr Color kRaised{0x30447F};  ///< buttons
inline constexpr Color kChalk{0xF7F4EA};
inline constexpr Color kWhite{0xFFFFFF};
inline constexpr Color kVolt{0xD4FA3C};  ///< the primary action
inline constexpr Color kSky{0x6FD3FF};   ///< what is selected
inline constexpr Color kGood{0x4FE39A};
inline constexpr Color kGold{0xFFC94A};
inline constexpr Color kCoral{0xFF5C7A};     ///< counts and costs
inline constexpr Color kMist{0xAEBDE6};      ///< secondary text
inline constexpr Color kSlate{0x4A5578};     ///< secondary text on Chalk
inline constexpr Color kDarkText{0x333333};  ///< text on Chalk
inline constexpr Color kAmber{0xFFB03A};     ///< attack arrows; defence arrows are Sky

inline constexpr Color kDisabledInk{0x7584B0};  ///< the text and icons of a control that cannot act now

inline constexpr Color kGrass{0x3FA45B};
inline constexpr Color kGrassStripe{0x379852};
inline constexpr Color kTurf{0x1E6B4A};  ///< the grass of boards and diagrams

// The colours of numbers, from weakest to strongest. They belong on Ink.
inline constexpr Color tfColor1{0xAAAAAA};
inline constexpr Color tfColor2{0xDDDDDD};
inline constexpr Color tfColor3{0xFFFFFF};
inline constexpr Color tfColor4{0xFFCC00};
inline constexpr Color tfColor5{0xFF9900};
inline constexpr Color tfColor6{0xFF6600};
inline constexpr Color tfColor7{0xFF3300};
inline constexpr Color tfColor8{0xFF3333};

constexpr Color ratingColourLadder(int overall) {
    constexpr std::array<std::pair<int, Color>, 6> kBands{
        {{95, tfColor8}, {90, tfColor7}, {80, tfColor6}, {70, tfColor4}, {60, tfColor3}, {40, tfColor2}}};
    for (const auto& [lowest, color] : kBands) {
        if (overall >= lowest) return color;
    }
    return tfColor1;
}

inline Color positionColor(Position position) {
    constexpr EnumArray<Line, Color, 5> kByLine{{kMist, {0x9999FF}, {0x66CC33}, {0x66CCCC}, {0xFF99CC}}};
    return kByLine[lineLetter(position)];
}

struct KitColors {
    Color shirt;
    Color second;
};

inline constexpr std::array<KitColors, kKitCount> kKitColors{{
    {{0xFAFAF5}, {0x1B2950}},  // chalk
    {{0x2468F2}, {0xA5E0FF}},  // royal
    {{0xE62B34}, {0xFFFFFF}},  // scarlet
    {{0x1C3494}, {0x6FA0FF}},  // navy
    {{0xFFD51F}, {0x1A1A22}},  // sun
    {{0x8CF5CF}, {0x07503F}},  // mint
    {{0xFF9AD0}, {0x33102E}},  // rose
    {{0x1A1A22}, {0x9AA0B4}},  // jet
    {{0x7FD0FF}, {0x2F80F5}},  // sky
    {{0x4C249E}, {0xA98BFF}},  // violet
    {{0x9C1433}, {0xFFDDB8}},  // claret
    {{0xFF6420}, {0xFFFFFF}},  // flame
}};

/// Sizes 80, 56, 40, 28 and 22.
constexpr TextStyle headline(double size, Color color = kWhite) {
    return {.font = Font::Impact, .size = size, .color = color, .capitals = true};
}

constexpr TextStyle body(double size, Color color = kWhite) {
    return {.font = Font::Futura, .size = size, .color = color};
}

constexpr TextStyle strong(double size, Color color = kWhite) {
    return {.font = Font::FuturaBold, .size = size, .color = color};
}

constexpr TextStyle caption(Color color = kMist) {
    return {.font = Font::FuturaBold, .size = 16, .color = color, .capitals = true};
}

/// For the clock and the score only.
constexpr TextStyle digits(double size, Color color = kWhite) {
    return {.font = Font::Scoreboard, .size = size, .color = color};
}

inline constexpr TextStyle tf0 = headline(24, kDarkText);  ///< the header of a list
inline constexpr TextStyle tf = body(24);                  ///< the rows of the league and history lists
inline constexpr TextStyle tf3 = body(26);                 ///< the rows of the squad and market lists

inline constexpr double kPanelRadius = 16;
inline constexpr double kButtonRadius = 14;
inline constexpr double kChipRadius = 8;

// The grid.
inline constexpr Rect kBackButton{16, 16, 64, 64};
inline constexpr Rect kMainColumn{16, 16, 692, 608};
inline constexpr Rect kSideColumn{720, 16, 400, 608};
inline constexpr Rect kPrimaryAction{720, 556, 400, 68};
inline constexpr Rect kBannerAdvert{0, 590, 320, 50};

}  // namespace boots
