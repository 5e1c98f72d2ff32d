#pragma once

#include "widgets/badges.h"
#include "widgets/name_field.h"
#include "widgets/screen.h"

namespace boots {

/// What the training and profile screens share: the header, the user's portrait with his condition, the
/// three name fields, the way back that stores them, and the quit.
class OwnPlayerPage : public Screen {
protected:
    /// The portrait's picture. The condition stands on a strip below it.
    static constexpr Rect kScenery{0, 0, 320, 244};

    /// Below the names: the place for a position control.
    static constexpr Rect kPositionBox{16, 516, 320, 64};

    OwnPlayerPage(ScreenContext& context, std::string title, std::string_view scenery, int dayShown);

    void showCondition();

    Node& portrait;
    Gauge& barstm;

private:
    void addTallies(int dayShown);
    void btnToMenu2Click();
    void btnToQuitClick();

    Node& iconUserStar;
    NameField& txtAtmName;
    NameField& txtAplyName2;  ///< the given name
    NameField& txtAplyName;   ///< the surname
};

}  // namespace boots
