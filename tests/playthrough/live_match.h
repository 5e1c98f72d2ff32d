#pragma once

#include "engine/autoplay/shoot_presser.h"
#include "playthrough/playthrough.h"

namespace boots {

/// From the hub to the kick-off screen of the week's match.
void reachKickOff(Driver& driver);

/// Lets exactly one tick of the live screen pass. When the user's player has the ball, it taps the part
/// of the aim zone that is nearest the goal.
void playLiveTick(Driver& driver);

/// From the kick-off screen or any later point of a match to its full-time page, through half time and
/// any extra time.
void playToFullTime(Driver& driver);

/// The same, with the user's player left where he is and Shoot pressed to `presser`'s rhythm, which also
/// watches every tick of the live screen.
void playToFullTime(Driver& driver, ShootPresser& presser);

}  // namespace boots
