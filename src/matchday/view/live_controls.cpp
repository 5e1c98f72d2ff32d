/*
 * Paints the buttons that lie over the pitch and turns a release on a bare area into a position.
 * The two pitch buttons build on Button's own painting, while the shoot button paints itself
 * whole, in a live and a disabled form that share one face. Lamp, arrows and the live shoot face
 * are offset by depth() times kTravel, so they sink together under a press.
 */
#include "matchday/view/live_controls.h"

#include <utility>

namespace boots {

void PitchButton::paint(const Painter& painter) const {
    painter.fill(area().inset(-4), kInk, radius + 3);
    Button::paint(painter);
    // An unset lamp paints nothing; one set to false still paints, as a dark disc.
    if (lamp) painter.disc({box.w - 13, 13 + depth() * kTravel}, 5, *lamp ? kGood : kInk);
}

void QuickArrowsButton::paint(const Painter& painter) const {
    PitchButton::paint(painter);
    const Point middle = face().centre() + Point{0, depth() * kTravel - 14};
    for (const int end : {-1, 1}) {
        // In frame 1 only the right arrow (end 1) attacks; in the other frames both arrows agree.
        const bool attacks = frame == 1 ? end > 0 : frame == 2;
        painter.picture(arrowArt(attacks ? kAmber : kSky), middle + Point{14.0 * end, 0}, 1.1,
                        {.degrees = attacks ? 90.0 : -90.0});
    }
}

void ShootButton::paint(const Painter& painter) const {
    if (!enabled) return paintDisabled(painter);
    const double radius = box.w / 2;
    const Point middle = area().centre() + Point{0, depth() * kTravel - 2};
    painter.disc(area().centre(), radius + 5, kInk);
    painter.disc(area().centre() + Point{0, 2}, radius, kVolt.mixed(kInk, 0.4));
    painter.disc(middle, radius, kVolt);
    painter.disc(middle, radius, kInk.faded(0.2 * depth()));
    paintFace(painter, middle, kInk, 1);
}

/// An outline, as every control that cannot act now is.
void ShootButton::paintDisabled(const Painter& painter) const {
    const double radius = box.w / 2;
    const Point middle = area().centre() + Point{0, 2};
    painter.disc(area().centre(), radius + 5, kInk.faded(0.5));
    painter.ring(middle, radius - 1, kRaised, 2);
    paintFace(painter, middle, kDisabledInk, 0.45);
}

void ShootButton::paintFace(const Painter& painter, Point middle, Color ink, double ballOpacity) const {
    painter.faded(ballOpacity).picture(ballArt(), middle + Point{9, -17}, 1.4);
    for (const Rect& streak : {Rect{-22, -25, 12, 3}, Rect{-27, -18, 16, 3}, Rect{-21, -11, 11, 3}}) {
        painter.fill(streak.moved(middle), ink, 1);
    }
    painter.text("Shoot", middle + Point{0, 17}, headline(28, ink).centred());
}

TapArea::TapArea(std::string name, const Rect& box, std::function<void(Point)> handler)
    : Node(std::move(name), box), handler(std::move(handler)) {
    onRelease([this] { released = true; });
}

void TapArea::pointerEvent(const PointerEvent& event) {
    // The release callback gets no position, so it leaves a flag for this event, which has one.
    // The flag is cleared before the handler runs, so one release calls it once.
    if (std::exchange(released, false)) handler(event.at);
}

}  // namespace boots
