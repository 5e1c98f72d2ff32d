#pragma once

#include "widgets/screen.h"

namespace boots {

/// Before every match: the line-up and tactics, then a tip and the kick-off.
class LineUpScreen : public Screen {
public:
    explicit LineUpScreen(ScreenContext& context);

private:
    void addConfirmation();
    void btnToMatch2Click();
    void btnToMatchClick();

    Node* confirmation = nullptr;
    Label* txtTips = nullptr;
};

}  // namespace boots
