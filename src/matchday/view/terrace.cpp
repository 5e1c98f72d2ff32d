/*
 * Fills a box with staggered rows of fans, working out the whole crowd anew at each call and
 * storing nothing.
 */
#include "matchday/view/terrace.h"

#include "base/random.h"
#include "matchday/ground_plan.h"

namespace boots {
namespace {

constexpr double kFanSize = 1.82;
constexpr Point kFanPitch = kFanGroup * kFanSize;
constexpr int kLeapTicks = 22;

}  // namespace

void paintTerrace(const Painter& painter, const Rect& box, int kit, int age, double leap) {
    // Seeding with the kit gives the same crowd at each call; a changing seed would reshuffle it
    // from frame to frame.
    Random seating(kit);
    // A part row or seat counts as a whole one, so the crowd may reach past the box.
    for (int row = 0; row < box.h / kFanPitch.y; ++row) {
        for (int seat = 0; seat < box.w / kFanPitch.x; ++seat) {
            const Art group = inKit(Art(fanGroupArt(seating)), kit);
            // The random offset puts the groups out of step. It is drawn even when `leap` is 0, so
            // the sequence does not depend on the leap.
            const double lift = leap * std::abs(wave(age + seating.below(kLeapTicks), kLeapTicks));
            const Point place{(seat + 0.5) * kFanPitch.x + (row % 2 == 0 ? -6 : 6), row * kFanPitch.y - lift};
            painter.picture(group, box.origin() + place, kFanSize);
        }
    }
}

}  // namespace boots
