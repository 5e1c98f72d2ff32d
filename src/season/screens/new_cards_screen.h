#pragma once

#include "widgets/screen.h"

namespace boots {

/// Turns over the cards that the last match has won.
class NewCardsScreen : public Screen {
public:
    explicit NewCardsScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    void addHeader();
    void addCards();
    void addHint();
    void btn41bClick();
};

}  // namespace boots
