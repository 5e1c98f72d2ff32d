/*
 * Names the shared pictures, fills their colour slots, and paints panels and backdrops with them.
 * A backdrop goes through the painter's cache under its own name, so only what is the same for
 * every caller belongs in it.
 */
#include "widgets/pictures.h"

namespace boots {
namespace {

void paintBackdrop(const Painter& painter, const std::string& name) {
    painter.cached(name, kStage, [&name](const Painter& layer) { layer.picture(Art(name), Point{}); });
}

}  // namespace

Art icon(std::string_view name, Color color) {
    return Art("icons/" + std::string(name)).with("ink", color);
}

Art ballArt() {
    return Art("props/ball");
}

Art starArt(Color color) {
    return Art("props/star").with("ink", color);
}

Art arrowArt(Color color) {
    return Art("props/arrow").with("ink", color);
}

Art glowArt(Color color) {
    return Art("props/glow").with("ink", color);
}

// `kit` indexes kKitColors unchecked, so it must lie in 0 to kKitCount - 1.
Art inKit(const Art& art, int kit) {
    return art.with("shirt", kKitColors[kit].shirt).with("second", kKitColors[kit].second);
}

void paintPanel(const Painter& painter, const Rect& box, Color color, double radius) {
    painter.fill(box, color, radius);
    painter.outline(box, kWhite.faded(0.07), 1.4, radius);
}

void paintPlainBackdrop(const Painter& painter) {
    paintBackdrop(painter, "backdrops/plain");
}

void paintStadiumBackdrop(const Painter& painter, int kit) {
    paintBackdrop(painter, "backdrops/stadium");
    // Painted second and outside the cache, because the cache's key does not tell one kit from
    // another.
    painter.picture(inKit(Art("backdrops/stadium-colours"), kit), Point{});
}

}  // namespace boots
