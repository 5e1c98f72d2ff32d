#pragma once

#include "start/scenes.h"
#include "state/creation.h"
#include "widgets/confetti.h"
#include "widgets/screen.h"

namespace boots {

/// The moment in which the new club's crest is stamped on the screen.
class CreationAnimation : public Screen {
public:
    explicit CreationAnimation(ScreenContext& context) : Screen(context) {
        fadesIn = false;
        auto& confetti = add<Confetti>("", kStage, context.decoration);
        for (const Point cannon : {Point{240, 400}, Point{896, 400}}) confetti.burst(cannon, userKit());
    }

protected:
    void paint(const Painter& painter) const override { paintFounding(painter, game().atm().teamInfo, age); }
};

/// Holds the animation's last picture for one tick while the squad is completed.
class SquadSetupFrame : public Screen {
public:
    explicit SquadSetupFrame(ScreenContext& context) : Screen(context) { setUpSquad(game()); }

protected:
    void paint(const Painter& painter) const override {
        paintFounding(painter, game().atm().teamInfo, kTicksPerSecond);
    }
    void tick() override { moveTo(ScreenId::loadingScreen); }
};

}  // namespace boots
