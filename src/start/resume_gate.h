#pragma once

#include "widgets/screen.h"

namespace boots {

/// Never seen: it passes on into the saved career, or to the start page.
class ResumeGate : public Screen {
public:
    explicit ResumeGate(ScreenContext& context);

private:
    void btnLoadGameClick();
};

}  // namespace boots
