/*
 * Celebrates a goal with the shout, the scorer's portrait and the new score. Each tick first lets
 * slide place the card, then fills in the texts and starts the confetti; paint draws the panels
 * and moving figures. Apart from the confetti, motion is worked out from the banner's current
 * frame and not from a count kept here.
 */
#include "matchday/view/goal_card.h"

#include <fmt/core.h>

namespace boots {
namespace {

constexpr Rect kCard{232, 492, 672, 104};
constexpr Rect kPortrait{0, 0, 148, 104};
constexpr Rect kCrest{156, 18, 68, 68};
constexpr Rect kScorer{234, 16, 268, 44};
constexpr Rect kDistance{234, 62, 268, 26};
constexpr Rect kScoreWell{512, 12, 148, 80};
constexpr PerSide<Rect> kScores{{{{516, 20, 60, 64}, {596, 20, 60, 64}}}};

constexpr std::string_view kShout = "GOAL!";
constexpr std::array<double, 5> kLetterPlaces{-124, -56, 12, 76, 130};
constexpr Point kShoutCentre{kCard.w / 2, -84};
constexpr int kSecondBurst = 22;
constexpr int kPopFrames = 10;

}  // namespace

// Both crests have the same place, and tick shows only that of the scoring side.
GoalCard::GoalCard(const MatchScene& scene, Random& decoration)
    : BannerCard(kCard, scene),
      txtScorer(add<Label>("txtScorer", kScorer, headline(40, kInk))),
      txtDist(add<Label>("txtDist", kDistance, strong(24, kSlate))),
      scores{{&add<Label>("txtAtmScore", kScores[Side::A], digits(48).centred()),
              &add<Label>("txtBtmScore", kScores[Side::B], digits(48).centred())}},
      crests{{&add<Crest>("icnCrest", kCrest, scene.game().matchDay.jersey[Side::A]),
              &add<Crest>("icnCrestB", kCrest, scene.game().matchDay.jersey[Side::B])}},
      confetti(add<Confetti>("", area(), decoration)) {}

void GoalCard::tick() {
    // Decides whether the card is visible, so it has to come before the check.
    slide(banner().showsGoal());
    if (!visible) return;
    txtScorer.text = banner().txtScorer;
    txtDist.text = fmt::format("{} yards", scene.state().situation.shtDist);
    for (const Side side : kSides) {
        crests[side]->show(side == banner().scoringSide());
        showScore(side);
    }
    // Only the user's goals bring confetti, at the first frame of the section and again at 22,
    // from 60 units inside either end of the card.
    if (banner().scoringSide() == Side::A && (elapsed() == 0 || elapsed() == kSecondBurst)) {
        for (const double x : {60.0, kCard.w - 60}) confetti.burst({x, 0}, scoringKit(), 40);
    }
}

void GoalCard::showScore(Side side) {
    // Negative until the banner reaches the frame at which the goal is counted. From then on the
    // scoring side's number is gold, and it shrinks from 1.7 to its normal size within ten frames.
    const int sinceCounted = banner().currentFrame() - kGoalCountedFrame[side];
    const bool isNew = side == banner().scoringSide() && sinceCounted >= 0;
    Label& score = *scores[side];
    score.text = std::to_string(scene.match01().score()[side]);
    score.style.color = isNew ? kGold : kWhite;
    score.scale = isNew ? lerp(1.7, 1, easeOut(progress(sinceCounted, 0, kPopFrames))) : 1;
}

void GoalCard::paint(const Painter& painter) const {
    // The shout is painted first, so that the panel covers any part of a letter that reaches down
    // to it.
    paintShout(painter);
    painter.fill(area().inset(-4), kInk, 20);
    painter.fill(area(), kChalk, kPanelRadius);
    painter.fill(kPortrait, kKitColors[scoringKit()].shirt.mixed(kPanel, 0.45), Rounding::left(kPanelRadius));
    painter.fill(kScoreWell, kInk, 12);
    painter.fill(Rect::around(kScoreWell.centre(), 14, 6), kMist, 3);
    // A faint 8 lies behind each number, like the unlit segments of a display.
    for (const Rect& score : kScores) painter.text("8", score, digits(48, kWhite.faded(0.08)).centred());
    paintScorer(painter);
}

/// The letters drop in one after another. The user's own goals are gold, and they dance.
void GoalCard::paintShout(const Painter& painter) const {
    const bool isOurs = banner().scoringSide() == Side::A;
    const TextStyle style = headline(160, isOurs ? kGold : kChalk).centred();
    for (std::size_t index = 0; index < kShout.size(); ++index) {
        // Each letter starts two frames after the one before: the exclamation mark, at index 4,
        // sets off at frame 8 and lands at 16.
        const double late = elapsed() - 2.0 * static_cast<double>(index);
        const double landed = progress(late, 0, 8);
        // Multiplied by the landing, so the dance grows as the letter comes down.
        const double dance = isOurs ? 9 * landed * wave(late, 20) : 0;
        const Point at = kShoutCentre + Point{kLetterPlaces[index], dance - 120 * (1 - overshoot(landed))};
        // Reaches full opacity after a third of the drop.
        const Painter letter = painter.faded(landed * 3);
        letter.text(kShout.substr(index, 1), at + Point{5, 7}, style.in(kInk));
        letter.text(kShout.substr(index, 1), at, style);
    }
}

void GoalCard::paintScorer(const Painter& painter) const {
    const double risen = overshoot(progress(elapsed(), 4, 10));
    // Rises from the portrait's lower edge to 34 units above the card. The absolute value makes
    // each bob go upwards.
    const Point crown{kPortrait.w / 2, lerp(kPortrait.h, -34, risen) - 5 * std::abs(wave(elapsed(), 24))};
    // The clip ends at the portrait's lower edge, which hides the rest of the figure, and leaves
    // room above and beside it.
    paintFigure(painter.clipped({-20, -100, kPortrait.w + 40, 100 + kPortrait.h}), crown, scoringKit(),
                banner().scorer, 1.1, {}, Mood::Glad);
}

}  // namespace boots
