#pragma once

#include "state/saved_career.h"
#include "widgets/screen.h"

namespace boots {

/// Offers a new career in either mode, and the saved one if there is one.
class StartPage : public Screen {
public:
    explicit StartPage(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;
    void tick() override;

private:
    void addModeTickets();
    void addPreview();
    void reportDamage();

    void btnNextFrameClick();
    void btnLeagueClick();
    void btnPrevFrame0Click();

    const CareerPreview saved;
    Button& btnPrevFrame;
    Node& preview;  ///< lies on the continue button and sinks with it
};

}  // namespace boots
