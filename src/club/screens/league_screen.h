#pragma once

#include "widgets/screen.h"

namespace boots {

/// The league season at a glance: the table, the user's fixtures and his run in the cup.
class LeagueScreen : public Screen {
public:
    explicit LeagueScreen(ScreenContext& context);

private:
    void addHeader();
    void addCupPanel();
};

}  // namespace boots
