#pragma once

#include "widgets/screen.h"

namespace boots {

/// The walk down the tunnel, behind which the match is set up and its big pictures are made.
class MatchLoadingScreen : public Screen {
public:
    explicit MatchLoadingScreen(ScreenContext& context);

    void frameReached(int reached) override;

protected:
    void paint(const Painter& painter) const override;

private:
    void addClub(Side side);
    void paintProgress(const Painter& painter) const;
};

}  // namespace boots
