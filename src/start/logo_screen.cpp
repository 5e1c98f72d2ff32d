#include "start/logo_screen.h"

#include "start/scenes.h"
#include "state/saved_career.h"
#include "widgets/logo.h"

namespace boots {
namespace {

constexpr Point kLogoCentre{568, 290};

/// The logo is complete and at rest by now, so a slow frame goes unseen.
constexpr int kPreparingTick = kLogoTicks + 6;

}  // namespace

void LogoScreen::frameReached(int reached) {
    if (reached == 1) context.ads.start(context.build.startupAdUnit);
    if (reached != 2) return;

    initGameData(game(), context.clock.now());
    resumes = !game().isQuitting && context.storage.read(kSaveRecord);
    context.ads.showBanner();
    context.device.keepAwake(false);
}

void LogoScreen::paint(const Painter& painter) const {
    paintPlainBackdrop(painter);
    paintLogo(painter, kLogoCentre, 1.15, age);
    painter.faded(progress(age, 24, 8))
        .text("Run the club. Take the shot.", kLogoCentre + Point{0, 178}, body(28, kMist).centred());
    if (age >= kPreparingTick) prepareScenes(painter.offstage());
}

/// One more on each tick. A saved career has the loading screen to prepare its pictures.
void LogoScreen::prepareScenes(const Painter& offstage) const {
    if (resumes) return;
    for (int scene = 0; scene < kStartSceneCount && scene <= age - kPreparingTick; ++scene) {
        paintStartScene(offstage, static_cast<StartScene>(scene));
    }
}

}  // namespace boots
