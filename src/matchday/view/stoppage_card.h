#pragma once

#include "matchday/view/banner_view.h"

namespace boots {

/// The sections other than goals: what the referee has given, and to whom.
class StoppageCard : public BannerCard {
public:
    explicit StoppageCard(const MatchScene& scene);

protected:
    void tick() override { slide(!banner().showsGoal()); }
    void paint(const Painter& painter) const override;

private:
    /// Who has the kick, or was caught offside; nobody at the end of a period.
    std::optional<Side> concerned() const;

    void paintScene(const Painter& painter) const;
    void paintWall(const Painter& painter) const;
};

}  // namespace boots
