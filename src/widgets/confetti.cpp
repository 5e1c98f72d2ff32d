/*
 * Throws scraps of paper from a point and moves them until they expire. A burst only adds to the
 * list, so several can overlap; the tick moves, ages and removes scraps, and painting derives
 * tumble and fade from a scrap's age.
 */
#include "widgets/confetti.h"

namespace boots {
namespace {

constexpr int kLifeTicks = 45;
constexpr int kFadeTicks = 10;
// Applied before gravity, so the falling speed settles towards 0.75 / (1 - 0.9) = 7.5 units a
// tick.
constexpr double kDrag = 0.9;
constexpr Point kGravity{0, 0.75};

}  // namespace

void Confetti::burst(Point from, int kit, int count) {
    const std::array colors{kKitColors[kit].shirt, kKitColors[kit].second, kGold, kWhite};
    for (int i = 0; i < count; ++i) {
        scraps.push_back({.at = from,
                          .speed = {decoration.between(-30, 30), decoration.between(-36, -4)},
                          .color = colors[i % colors.size()],
                          .turn = decoration.between(8, 18)});
    }
}

void Confetti::paint(const Painter& painter) const {
    for (const Scrap& scrap : scraps) {
        const double tumble = std::abs(wave(scrap.age, scrap.turn));
        // Opaque up to age 35, then it fades.
        painter.fill(Rect::around(scrap.at, 11 - 5 * tumble, 3 + 7 * tumble),
                     scrap.color.faded(1 - progress(scrap.age, kLifeTicks - kFadeTicks, kFadeTicks)));
    }
}

void Confetti::tick() {
    for (Scrap& scrap : scraps) {
        scrap.speed = scrap.speed * kDrag + kGravity;
        scrap.at = scrap.at + scrap.speed;
        ++scrap.age;
    }
    std::erase_if(scraps, [](const Scrap& scrap) { return scrap.age >= kLifeTicks; });
}

}  // namespace boots
