#pragma once

#include "widgets/figures.h"
#include "widgets/screen.h"

namespace boots {

/// What the three screens of career creation share: the way back, a title, how far along the user is,
/// and the store link.
class CreationStep : public Screen {
protected:
    /// `step` counts from 0.
    CreationStep(ScreenContext& context, int step, std::string title);

    Button& btnPrevFrame;
};

/// The user's player at his height: lower at the crown, his feet where they were.
class StandingPlayer : public KitFigure {
public:
    /// The box is that of the tallest player.
    StandingPlayer(std::string name, const Rect& box, const PlayerProfile& profile, int kit);

    void setBuild(const PlayerProfile& profile);

private:
    Rect tallest;
};

}  // namespace boots
