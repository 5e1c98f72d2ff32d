/*
 * Moves are only noted as pending; settle() carries them out, and loops because a new page's
 * set-up or frameReached() may ask for another. A playing run's own step gives way to a move that
 * already waits.
 */
#include "display/timeline.h"

#include <utility>

namespace boots {

void Timeline::moveTo(int run, std::optional<int> frame) {
    pending = {run, frame.value_or(runs[run].firstFrame)};
}

void Timeline::after(int ticks, Node::Handler action) {
    timers.push_back({ticks, std::move(action)});
}

void Timeline::advance() {
    if (plays() && !pending) {
        if (current.frame < run().lastFrame) {
            moveTo(current.run, current.frame + 1);
        } else {
            moveTo(current.run + 1);
        }
    }
    // The list is emptied first, so a timer that an action sets waits for the next tick.
    for (Timer& timer : std::exchange(timers, {})) {
        if (--timer.ticksLeft > 0) {
            timers.push_back(std::move(timer));
        } else {
            timer.action();
        }
    }
}

void Timeline::settle() {
    while (pending) arrive(*std::exchange(pending, std::nullopt));
}

void Timeline::arrive(Place place) {
    const bool samePage = plays() && place.run == current.run;
    current = place;
    if (!samePage) {
        holder.removeChildren();
        page_.reset();
        stage.dropGesture();
        page_ = run().make();
        holder.adopt(page_);
    }
    page_->frameReached(place.frame);
}

}  // namespace boots
