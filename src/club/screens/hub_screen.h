#pragma once

#include "widgets/screen.h"

namespace boots {

/// The centre of a career: this week's match, the state of the club, and the way to every other menu.
class HubScreen : public Screen {
public:
    explicit HubScreen(ScreenContext& context);

    void advertEvent(const AdEvent& event) override;

protected:
    void paint(const Painter& painter) const override;

private:
    void loadAdverts();
    void addHeader();
    void addPurse();
    void addManager();
    void addVideoReward();
    void addFriendlyOffer();
    void addSupportPanel();
    void addSquadButton();
    void addMarketButton();
    void addMenu();
    void addDeveloperControls();

    /// A button of the bottom row. A title that has a note under it stands higher.
    Button& addMenuButton(std::string buttonName, const Rect& place, const Art& art, std::string title,
                          bool hasNote = false);
    void leadTo(Node& button, ScreenId screen);

    void btnToFormationClick();
    void btnFriendlyClick();
    void btnAdvert2Click();
    void btnDayPlusClick();

    const int condition;  ///< the first eleven's average, on arrival
    Button& btnAdvert2;
};

}  // namespace boots
