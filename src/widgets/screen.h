#pragma once

#include "display/timeline.h"
#include "platform/ad_service.h"
#include "platform/audio.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "state/game.h"
#include "widgets/buttons.h"
#include "widgets/notice_bar.h"

namespace boots {

/// In the order of the timeline. Scenes and frames are in app/screens.cpp.
enum class ScreenId {
    logoScreen,
    resumeGate,
    startPage,
    createPlayerScreen,
    favouriteClubScreen,
    teamNameScreen,
    creationAnimation,
    squadSetupFrame,
    loadingScreen,
    newsScreen,
    dailyBonusScreen,
    squadListScreen,
    marketScreen,
    lineUpScreen,
    hubScreen,
    leagueScreen,
    trainingScreen,
    profileScreen,
    historyScreen,
    matchLoadingScreen,
    kickOffScreen,
    liveMatchScreen,
    matchTacticsScreen,
    halfTimeScreen,
    fullTimeScreen,
    extraTimeScreen,
    penaltyScreen,
    matchResultScreen,
    newCardsScreen,
    seasonEndScreen,
    cupSummaryScreen,
    divisionLadderScreen,
};

/// The frame of the loading screen at which a pass begins when there is no season to set up.
inline constexpr int kLoadingPassFrame = 2;

/// The frame from which the loading screen only leads on to the news.
inline constexpr int kLoadingTailFrame = 162;

/// All that a screen may reach. It outlives every screen.
struct ScreenContext {
    Game& game;
    Random& decoration;  ///< chance that changes only how things look
    const BuildSettings& build;
    Stage& stage;
    Timeline& timeline;
    NoticeBar& notices;
    AdService& ads;
    Audio& audio;
    Storage& storage;
    Device& device;
    const Clock& clock;

    void moveTo(ScreenId screen, std::optional<int> frame = {}) const {
        timeline.moveTo(static_cast<int>(screen), frame);
    }
};

/// A page of the game. It declares its controls, their places and their handlers, and owns them, so that
/// no handler fires twice or late. Its controls fade and rise over a backdrop that stands still.
class Screen : public Page {
public:
    /// Something from the advertising service, while this screen is shown.
    virtual void advertEvent(const AdEvent&) {}

protected:
    explicit Screen(ScreenContext& context) : context(context) {}

    Game& game() const { return context.game; }
    CareerState& career() const { return context.game.career; }
    int userKit() const { return context.game.atm().teamInfo.kit; }

    /// Takes effect when the handler or set-up that asks has returned.
    void moveTo(ScreenId screen, std::optional<int> frame = {}) const { context.moveTo(screen, frame); }

    /// The way back, top left, and the screen's title beside it.
    Button& addBackButton(std::string buttonName, std::string title = {});

    /// The backdrop. It must cover the stage.
    void paint(const Painter& painter) const override { paintPlainBackdrop(painter); }
    void paintChildren(const Painter& painter) const override;

    ScreenContext& context;
    bool fadesIn = true;
};

}  // namespace boots
