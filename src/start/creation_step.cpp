/*
 * Gives the creation screens their common frame and draws the user's player at his height. The
 * constructor builds the frame once, and the trail's drawing keeps its own copy of `step`, so a
 * screen shows one fixed step for as long as it lives. The figure can change at any time:
 * `setBuild` fits it again to the profile it is given.
 */
#include "start/creation_step.h"

#include "widgets/links.h"

namespace boots {
namespace {

constexpr std::array<std::string_view, 3> kStepNames{"Player", "Club", "Name"};
constexpr Rect kStepTrail{720, 16, 328, 64};
constexpr Point kStoreButton{1056, 16};

void paintStepTrail(const Painter& painter, int current) {
    constexpr double kFirstStep = 58;
    constexpr double kStepPitch = 106;
    constexpr double kRow = 23;
    paintPanel(painter, {0, 0, kStepTrail.w, kStepTrail.h}, kInk, kButtonRadius);
    for (int step = 0; step < static_cast<int>(kStepNames.size()); ++step) {
        const Point centre{kFirstStep + step * kStepPitch, kRow};
        const Color color = step < current ? kGood : (step == current ? kSky : kRaised);
        // The bar takes the colour of the step it leads to and stops 6 short of the discs at both
        // ends: between the centres 58 and 164 it runs from 78 to 144.
        if (step > 0) painter.fill({centre.x - kStepPitch + 20, kRow - 2, kStepPitch - 40, 4}, color, 2);
        painter.disc(centre, 14, color);
        if (step < current) {
            painter.picture(icon("tick", kInk), centre, 0.7);
        } else {
            painter.text(std::to_string(step + 1), centre,
                         headline(22, step == current ? kInk : kMist).centred());
        }
        painter.text(kStepNames[step], centre + Point{0, 27},
                     caption(step == current ? kWhite : kMist).centred());
    }
}

}  // namespace

CreationStep::CreationStep(ScreenContext& context, int step, std::string title)
    : Screen(context), btnPrevFrame(addBackButton("btnPrevFrame", std::move(title))) {
    add<Drawing>("", kStepTrail, [step](const Painter& painter) { paintStepTrail(painter, step); });
    addStoreButton(*this, kStoreButton, context);
}

StandingPlayer::StandingPlayer(std::string name, const Rect& box, const PlayerProfile& profile, int kit)
    : KitFigure(std::move(name), box), tallest(box) {
    breathes = true;
    setKit(kit);
    setBuild(profile);
}

void StandingPlayer::setBuild(const PlayerProfile& profile) {
    // Measured from `tallest` and not from the current box, so repeated calls do not add up. In a
    // box 400 high, a drop of 20 leaves 380 for the figure.
    box.y = tallest.y + figureDrop(profile.height);
    size = (tallest.bottom() - box.y) / kFigureHeight;
    mirrored = profile.foot == Foot::Left;
}

}  // namespace boots
