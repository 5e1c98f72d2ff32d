#pragma once

#include "widgets/screen.h"

namespace boots {

/// The opening animation. Its first frames start the adverts and build the game's state.
class LogoScreen : public Screen {
public:
    explicit LogoScreen(ScreenContext& context) : Screen(context) {}

    void frameReached(int reached) override;

protected:
    void paint(const Painter& painter) const override;
};

}  // namespace boots
