/*
 * Shows one message at a time and slides it in and out by its age.
 */
#include "widgets/notice_bar.h"

namespace boots {

void NoticeBar::post(std::string message, Tone newTone) {
    text = std::move(message);
    tone = newTone;
    // A new message gets its whole life and slides in afresh, even if it replaces one still on
    // show.
    age = 0;
    show();
}

void NoticeBar::paint(const Painter& painter) const {
    constexpr int kSlideTicks = 6;
    // Goes from 0 to 1 and back to 0; at 0 the bar sits just above the screen.
    const double shown =
        easeOut(progress(age, 0, kSlideTicks)) - progress(age, lifeTicks() - kSlideTicks, kSlideTicks);
    const Painter sliding = painter.translated({0, -box.bottom() * (1 - shown)});
    const bool trouble = tone == Tone::Trouble;
    sliding.fill(area().inset(-3), kInk, kPanelRadius + 3);
    sliding.fill(area(), kChalk, kPanelRadius);
    sliding.fill({0, 0, 64, box.h}, trouble ? kCoral : kGood, Rounding::left(kPanelRadius));
    sliding.picture(icon(trouble ? "close" : "tick", kInk), Point{32, box.h / 2});
    sliding.text(text, Rect{80, 8, box.w - 96, box.h - 16}, body(22, kInk).wrapped());
}

}  // namespace boots
