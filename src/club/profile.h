#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

// How the user's club and his own player are named and look, and what they have achieved.
namespace boots {

/// The three name fields as typed.
struct TypedNames {
    std::string teamName;
    std::string surname;
    std::string givenName;
};

/// A surname that would make the user a blank row is refused, and he keeps the one he has.
void storeNames(Game& game, const TypedNames& names);

/// Brings the user to what the profile can show: one preferred foot and one of three heights.
void snapBuild(Game& game);

void switchFoot(Game& game);

/// Short, normal, tall, and round again.
void stepHeight(Game& game);

/// "Short", "Normal" or "Tall".
std::string_view heightWord(int height);

/// Moves the club one step (1 or -1) round the kits.
void stepKit(Game& game, int step);

/// The best manager points taken from each club, added up.
int totalManagerPoints(const Game& game);

struct StadiumLevel {
    int level = 0;  ///< 0 .. 11
    int row = 0;    ///< in `arrStadium`
};

/// The best ground that the club's strength has earned.
StadiumLevel stadiumLevel(const TeamInfo& club);

/// "Lv4 Training ground".
std::string stadiumText(const TeamInfo& club);

}  // namespace boots
