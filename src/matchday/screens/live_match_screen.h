#pragma once

#include "matchday/view/live_controls.h"
#include "matchday/view/match_scene.h"

namespace boots {

/// The match as it is played. Its controls keep to the top and the bottom of the stage, clear of both
/// goals wherever the camera goes.
class LiveMatchScreen : public Screen {
public:
    LiveMatchScreen(ScreenContext& context, MatchScene& scene);

protected:
    /// The pitch covers the stage.
    void paint(const Painter&) const override {}
    void tick() override;

private:
    void addPlayControls();
    void addOptions();
    PitchButton& addOption(std::string optionName, ButtonLook look, const Handler& handler);

    /// A handler that shows what it has done at once.
    Handler refreshing(const Handler& handler);
    void refresh();

    void btn32fClick(Point onStage);
    void btnQuickArrowsNextClick();
    void btnQuitMatchClick();
    void btnZoomClick();
    void btnSoundOnClick();
    void btnLowRes2Click();

    MatchScene& scene;
    Node* scoreboard = nullptr;
    ShootButton* btnShoot = nullptr;
    Node* btnQuickArrowsNext = nullptr;
    PitchButton* btnOffside = nullptr;
    Node* btnOffside2 = nullptr;
    Node* btnQuitMatch = nullptr;
    Node* animOption = nullptr;
    PitchButton* btnSound = nullptr;
    PitchButton* btnPlayerIcon = nullptr;
    PitchButton* btnQuality = nullptr;
};

}  // namespace boots
