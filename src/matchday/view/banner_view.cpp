/*
 * Keeps the banner's cards in step with the match. The view takes over the banner's frame, and
 * slide works out a card's height and opacity from the frame alone.
 */
#include "matchday/view/banner_view.h"

#include "matchday/view/goal_card.h"
#include "matchday/view/stoppage_card.h"

namespace boots {
namespace {

constexpr int kSlideFrames = 6;
constexpr double kSlideDistance = 60;

}  // namespace

BannerView::BannerView(const MatchScene& scene, Random& decoration) : Node("anim", kStage), scene(scene) {
    add<StoppageCard>(scene);
    add<GoalCard>(scene, decoration);
    advance();
}

void BannerView::tick() {
    frame = scene.state().anim.currentFrame();
}

void BannerCard::slide(bool isWanted) {
    show(isWanted && banner().holdsPlay());
    // A free kick is set up while its section plays on, and should be seen.
    const int early = banner().section() == BannerSection::freeKick ? 30 : 0;
    const double arrived = progress(elapsed() + 1, 0, kSlideFrames);
    // Leaving takes six frames. With a hand-over at 100 it runs from 94 to 100, or from 64 to 70
    // for a free kick.
    const double left =
        progress(banner().currentFrame(), banner().frames().handOver - early - kSlideFrames, kSlideFrames);
    box.y = restingY + std::round(kSlideDistance * (1 - overshoot(arrived) + left * left));
    opacity = std::min(easeOut(arrived), 1 - left);
}

}  // namespace boots
