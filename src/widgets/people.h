#pragma once

#include "widgets/figures.h"

// Players and supporters seen from close by.
namespace boots {

enum class Stance {
    Stand,
    Run,  ///< mirror it for the other foot
    Strike,
    Cheer,
    Despair,
    Ready,  ///< a goalkeeper on his line
    Reach,  ///< a goalkeeper at full stretch
    Scarf,  ///< a supporter, to be shown from the waist up
};

struct Person {
    int kit;
    PlayerCode face;
    Stance stance = Stance::Stand;
    std::optional<Mood> mood = Mood::Calm;  ///< none: he has his back to us
};

inline constexpr double kPersonHeight = 220;

/// He mirrors and turns about his crown.
void paintPerson(const Painter& painter, const Person& person, Point crown, double size,
                 const Pose& pose = {});

}  // namespace boots
