/*
 * Assembles the pitch and stadium from the pieces of a plan and caches them as one picture. The
 * same painting can be done offstage beforehand, so that the match finds the picture ready.
 */
#include "matchday/view/ground.h"

#include <fmt/core.h>

#include "matchday/ground_plan.h"
#include "state/game.h"
#include "widgets/pictures.h"

namespace boots {

void paintGround(const Painter& painter, const MatchDay& matchDay, bool isHighQuality) {
    const PitchLook& look = matchDay.pitchLook;
    // Names everything the picture depends on. An input left out of the key would bring back an
    // old picture after it changed.
    const std::string key = fmt::format("ground {} {} {} {} {} {} {} {}", look.fieldShadow, look.fieldgrass,
                                        look.fieldpattern, look.fieldadboard, matchDay.jersey[Side::A],
                                        matchDay.jersey[Side::B], matchDay.homeaway, isHighQuality);
    painter.cached(key, kGroundBounds, [&](const Painter& ground) {
        for (const GroundPiece& piece :
             groundPlan(look, matchDay.homeaway ? Side::A : Side::B, isHighQuality)) {
            // Each piece wears the kit of the side it supports.
            const Art art =
                inKit(Art(piece.art), matchDay.jersey[piece.supporters]).with("paint", piece.paint);
            ground.picture(art, piece.at, 1,
                           {.mirrored = piece.mirrored, .degrees = piece.quarterTurns * 90.0});
        }
    });
}

void prepareGround(const Painter& painter, const MatchDay& matchDay, bool isHighQuality) {
    // These have to be the zooms the match paints at, or the work falls into one of its frames.
    for (const double zoom : {kWideZoom, kCloseZoom}) {
        paintGround(painter.offstage().zoomed(zoom), matchDay, isHighQuality);
    }
    paintPlainBackdrop(painter.offstage());  // for the match's own pages, which stand on it
}

}  // namespace boots
