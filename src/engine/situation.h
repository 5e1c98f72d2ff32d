#pragma once

#include <optional>

#include "engine/pitch.h"

namespace boots {

enum class Pressure { None, InFront, AtSide };

/// How things stood at the last touch. Signs are +1 or -1 in pitch directions, and -1 on a tie; zones are
/// seen from the acting side.
struct Situation {
    Side side = Side::A;  ///< who was acting

    int closfw = 1;  ///< +1: the ball's x is greater than the acting player's
    int closlr = 0;  ///< +1: the ball's y is greater than his
    int fldlr = 0;   ///< +1: the ball is in the lower half; 0 before the first touch
    int opsfw = 1;   ///< +1: the nearest opponent's x is greater than the ball's
    int opslr = 1;   ///< +1: his y is greater than the ball's
    int tarlr = 0;   ///< +1: the target's y is greater than the acting player's
    int keplr = 0;   ///< +1: the defending keeper is in the lower half
    int paslr = 0;   ///< +1: the pass target's y is greater than the acting player's
    int backlr = 0;  ///< the side of an opponent at his back; 0 for none

    int behind = 0;      ///< players of the side in control who are behind the ball
    int behindx = 0;     ///< their opponents between the ball and the goal
    int intoTheBox = 0;  ///< midfielders and forwards near the goal that they attack
    Pressure actArea = Pressure::None;

    bool crsAreaY = false;             ///< wide enough to cross from
    bool widerAreaY = false;           ///< by the touchline
    bool kepout = false;               ///< the defending keeper is off his line
    bool shtarea = false;              ///< in shooting range, with the ball ahead
    bool lgshtarea = false;            ///< in range of a long shot, with the ball ahead
    bool headerarea = false;           ///< in range of a header
    bool crsareaX = false;             ///< far enough up to cross from
    bool cautionareaX = false;         ///< close to the goal line
    bool clrarea = false;              ///< deep enough to clear from
    bool dangerArea = false;           ///< the ball is heading for the front of his own goal
    std::optional<Rect> hitCrossGrid;  ///< the stretch of byline from which the ball is cut back

    int shtDist = 0;     ///< yards to the goal, as of the last touch in an attacking half
    double shtbias = 0;  ///< how far close pressure drags a shot sideways
    double shttar = 0;   ///< how far the ball's own side of the pitch does

    int pasto = kStarters;  ///< the pass target's number; the acting player's own when there is none
    bool hasPassTarget = false;
};

}  // namespace boots
