#pragma once

#include "display/painter.h"
#include "state/match_day.h"

namespace boots {

/// Paints the pitch, its goals and the stadium round them as one cached picture. The painter is in
/// engine units, with the centre spot at (0, 0).
void paintGround(const Painter& painter, const MatchDay& matchDay, bool isHighQuality);

/// Makes that picture for both zooms, which takes too long for a frame of the match, and keeps the plain
/// backdrop of the tactics board ready. The painter is in stage units, and nothing is shown.
void prepareGround(const Painter& painter, const MatchDay& matchDay, bool isHighQuality);

}  // namespace boots
