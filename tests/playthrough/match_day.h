#pragma once

#include "playthrough/playthrough.h"

// Matches settled by the developer's fixed results, so the driver needs withDeveloperControls().
namespace boots {

enum class FixedResult { Win, Draw, Defeat };  ///< 1:0, 1:1 and 0:1

/// From the line-up screen to the kick-off screen.
void startMatch(Driver& driver);

/// As startMatch(), or else to the loading pass after Kick off has sat out a rest week, and then false. That
/// is the road of a challenge career whose record says it is out of the cup, which its own results never do.
bool startMatchOrRestWeek(Driver& driver);

/// From the kick-off screen to the first screen after the match. A drawn cup tie is left to the shoot-out.
void finishMatch(Driver& driver, FixedResult result);

/// From the full-time page to the first screen after the match, through any shoot-out.
void leaveFullTime(Driver& driver);

/// From the hub to the first screen after the match that `hubButton` leads to.
void playMatch(Driver& driver, FixedResult result, std::string_view hubButton = "btnToFormation");

/// From the hub to the hub, by the Play button: a match, or else a rest week or the season's end.
void playMatchDay(Driver& driver, FixedResult result);

}  // namespace boots
