/*
 * Owns the parts of the running game and turns each call from the host into work on the stage, the
 * timeline and the match scene. The context gathers the game's state, the stage services and the
 * host's devices for the screens. Input, ticks and screen changes alike end with
 * timeline_.settle().
 */
#include "app/app.h"

#include "club/daily_bonus.h"

namespace boots {

// Members start in the order of app.h, whatever is written here: the stage comes before the layers
// and the timeline that are built on it, and the context after the parts that it is given.
App::App(const Devices& devices, const Assets& assets, BuildSettings settings, std::uint64_t seed)
    : build(std::move(settings)),
      database(loadDatabase(assets)),
      game_(database, seed),
      decoration(~seed),
      stage_(devices.canvas, assets),
      context{.game = game_,
              .decoration = decoration,
              .build = build,
              .stage = stage_,
              .timeline = timeline_,
              .notices = notices,
              .ads = ads,
              .audio = devices.audio,
              .storage = devices.storage,
              .device = devices.device,
              .clock = devices.clock} {
    timeline_.setRuns(screenTable());
    moveTo(ScreenId::logoScreen);
}

void App::tick() {
    deliverAdvertEvents();
    timeline_.advance();
    matchScene_.tick();
    stage_.root().advance();
    timeline_.settle();
}

void App::pointer(const PointerEvent& event) {
    stage_.pointer(event);
    timeline_.settle();
}

void App::wheel(Point at, double distance) {
    stage_.wheel(at, distance);
    timeline_.settle();
}

void App::backKey() {
    stage_.endEditing();
    matchScene_.backKey();
    timeline_.settle();
}

void App::focusChanged(bool hasFocus) {
    if (!hasFocus) stage_.dropGesture();
    context.device.focusChanged(hasFocus);
    matchScene_.focusChanged(hasFocus);
    timeline_.settle();
}

void App::moveTo(ScreenId screen, std::optional<int> frame) {
    context.moveTo(screen, frame);
    timeline_.settle();
}

void App::deliverAdvertEvents() {
    while (const std::optional<AdEvent> event = ads.takeEvent()) {
        // The squad has its reward whichever screen is shown by the time that it comes.
        if (event->rewardType == kTeamReward) takeTeamReward(game_);
        // The page is asked for anew with each event, since settle() runs between them. The cast
        // is unchecked and relies on every page of screenTable() being a Screen.
        static_cast<Screen*>(timeline_.page())->advertEvent(*event);
        timeline_.settle();
    }
}

}  // namespace boots
