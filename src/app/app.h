#pragma once

#include "app/placard_ads.h"
#include "matchday/view/match_scene.h"
#include "widgets/screen.h"

namespace boots {

/// What a host lends the game for as long as it runs.
struct Devices {
    Canvas& canvas;
    Audio& audio;
    Storage& storage;
    Device& device;
    const Clock& clock;
};

/// The whole game, on any host: the host passes on its input, calls tick() thirty times a second, and
/// draw() whenever it wants a picture.
class App {
public:
    /// Throws AssetError.
    App(const Devices& devices, const Assets& assets, BuildSettings settings, std::uint64_t seed);

    void tick();

    /// Says whether the picture had changed.
    bool draw() { return stage_.draw(); }

    void pointer(const PointerEvent& event);

    /// The wheel turned over `at` by `distance` stage units (Node::wheel).
    void wheel(Point at, double distance);
    void backKey();
    void focusChanged(bool hasFocus);

    Stage& stage() { return stage_; }
    Game& game() { return game_; }
    MatchScene& matchScene() { return matchScene_; }
    const Timeline& timeline() const { return timeline_; }

    /// Goes straight to a screen, as one of its neighbours would.
    void moveTo(ScreenId screen, std::optional<int> frame = {});

private:
    std::vector<Timeline::Run> screenTable();
    void deliverAdvertEvents();

    const BuildSettings build;
    const Database database;
    Game game_;
    Random decoration;

    Stage stage_;
    Node& screenLayer = stage_.root().add<Node>("", kStage);
    PlacardAds& ads = stage_.root().add<PlacardAds>();
    NoticeBar& notices = stage_.root().add<NoticeBar>();
    Timeline timeline_{stage_, screenLayer};
    ScreenContext context;
    MatchScene matchScene_{context};
};

}  // namespace boots
