/*
 * Draws the two cards that pass the time between matches, one with a tip and one with a chore.
 * Both use the node's frame as their index into a fixed table, counting from 1, and the tip card
 * keeps frame 1 for its empty state. Motion is worked out from the node's age on every paint, so
 * turning a tip only has to set the frame and note the time.
 */
#include "season/screens/tip_cards.h"

#include <fmt/core.h>

#include "season/screens/tip_picture.h"

namespace boots {
namespace {

constexpr Rect kTipCard{0, 0, 872, 352};
constexpr Point kPictureAt{16, 16};
constexpr Rect kTipNumber{480, 284, 150, 40};
constexpr Rect kTipTitle{480, 28, 372, 56};
constexpr Rect kTipText{480, 96, 372, 156};
constexpr Rect kNextButton{656, 272, 200, 64};
constexpr int kTurnTicks = 8;

constexpr double kKeepsakeY = 148;
constexpr double kKeepsakeRadius = 88;
constexpr std::array<Color, 3> kKeepsakeGrounds{{{0xBDEBFF}, {0xFFE7A8}, {0xBFF5D8}}};

}  // namespace

TipCard::TipCard(std::string name, Point topLeft, int kit)
    : Node(std::move(name), kTipCard.moved(topLeft)),
      btnTipsNext(add<Button>(
          "btnTipsNext", kNextButton,
          ButtonLook{.text = "Next tip", .icon = "next", .kind = ButtonKind::Primary, .textSize = 34})),
      kit(kit) {
    frame = 1;
}

// `tip` is not checked and must be below kTipCount: tips 0 to 25 become frames 2 to 27. Noting the
// age restarts both the picture's play and the text's entrance.
void TipCard::turnTo(int tip) {
    frame = kFirstTipFrame + tip;
    turnedAt = age;
}

Readout TipCard::readout() const {
    // Frame 1 has no tip, and the index below would be negative.
    if (frame < kFirstTipFrame) return Node::readout();
    return {.text = std::string(kTips[frame - kFirstTipFrame].text), .frame = frame};
}

void TipCard::paint(const Painter& painter) const {
    painter.fill(area().moved({0, 6}), kInk.faded(0.45), kPanelRadius + 8);
    painter.fill(area(), kChalk, kPanelRadius + 8);
    if (frame < kFirstTipFrame) return;

    const Tip& tip = kTips[frame - kFirstTipFrame];
    paintTipPicture(painter.translated(kPictureAt), tip, kit, age - turnedAt);
    painter.text(fmt::format("Tip {} of {}", frame - kFirstTipFrame + 1, kTipCount), kTipNumber,
                 caption(kSlate));

    // The added 1 lets the text show faintly on the very first tick instead of leaving it blank.
    // Halfway through, the text is at half strength and 8 units to the right of its place.
    const double turned = easeOut(progress(age + 1, turnedAt, kTurnTicks));
    const Painter turning = painter.faded(turned).translated({16 * (1 - turned), 0});
    turning.text(tip.title, kTipTitle, headline(56, kInk));
    turning.text(tip.text, kTipText, body(28, kDarkText).wrapped());
}

void ChoreCard::paint(const Painter& painter) const {
    // Needs a frame from 1 to kChoreCount.
    const Chore& chore = kChores[frame - 1];
    const Point centre{box.w / 2, kKeepsakeY};
    paintPanel(painter, area(), kPanel, kPanelRadius + 8);
    painter.text("Meanwhile", Point{centre.x, 32}, caption().centred());
    // The three grounds take turns by frame: frame 1 gets the second colour, frame 3 the first.
    painter.disc(centre, kKeepsakeRadius, kKeepsakeGrounds[frame % kKeepsakeGrounds.size()]);
    // The keepsake pops up from tick 4 on, a little past full size before it settles, and sways by
    // up to 4 degrees.
    painter.stretched(centre, overshoot(progress(age, 4, 10)))
        .picture(inKit(Art(fmt::format("keepsakes/{}", chore.keepsake)), kit), centre, 1.45,
                 {.degrees = 4 * wave(age, 60)});
    painter.text(chore.text, Rect{16, 252, box.w - 32, 80}, strong(24).centred().wrapped());
}

}  // namespace boots
