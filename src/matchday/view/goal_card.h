#pragma once

#include "matchday/view/banner_view.h"
#include "widgets/confetti.h"
#include "widgets/figures.h"

namespace boots {

/// The two goal sections: the shout, the scorer, and the score that turns over.
class GoalCard : public BannerCard {
public:
    GoalCard(const MatchScene& scene, Random& decoration);

protected:
    void tick() override;
    void paint(const Painter& painter) const override;

private:
    int scoringKit() const { return scene.game().matchDay.jersey[banner().scoringSide()]; }
    void showScore(Side side);
    void paintShout(const Painter& painter) const;
    void paintScorer(const Painter& painter) const;

    Label& txtScorer;
    Label& txtDist;
    PerSide<Label*> scores;
    PerSide<Crest*> crests;
    Confetti& confetti;
};

}  // namespace boots
