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

private:
    void prepareScenes(const Painter& offstage) const;

    bool resumes = false;  ///< a saved career follows, not the start page
};

}  // namespace boots
