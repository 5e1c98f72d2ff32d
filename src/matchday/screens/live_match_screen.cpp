/*
 * Runs the live match page: taps and buttons go to the match engine, and the buttons are then
 * redrawn from its state. The constructor sets the scene playing, adds the views and builds the
 * controls, keeping pointers to those that change. From then on refresh is the one place that
 * brings them up to date, called by tick and after those handlers whose effect must show at once.
 * Settings and arrow presets are written straight into the game, so they outlast the page.
 */
#include "matchday/screens/live_match_screen.h"

#include "matchday/screens/kept_backdrops.h"
#include "matchday/view/banner_view.h"
#include "matchday/view/match_view.h"
#include "matchday/view/scoreboard.h"

namespace boots {
namespace {

constexpr Rect kPause{1056, 8, 64, 64};
constexpr Rect kOptionsButton{1056, 80, 64, 64};
constexpr Rect kOptions{684, 76, 364, 72};
constexpr Rect kFirstOption{4, 4, 83, 64};
constexpr Rect kGiveUp{16, 70, 96, 64};
constexpr Rect kArrows{16, 544, 96, 80};
constexpr Rect kOffside{120, 544, 96, 80};
constexpr Rect kShoot{1024, 530, 96, 96};

ButtonLook stacked(std::string text, std::string icon) {
    return {.text = std::move(text), .icon = std::move(icon), .stacked = true};
}

// Frames 2 and 3 stand for the two extreme presets; whatever else is set shows frame 1.
int quickArrowsPicture(ArrowPreset preset) {
    if (preset == ArrowPreset::AllAttacks) return 2;
    return preset == ArrowPreset::AllDefences ? 3 : 1;
}

}  // namespace

LiveMatchScreen::LiveMatchScreen(ScreenContext& context, MatchScene& scene) : Screen(context), scene(scene) {
    fadesIn = false;
    if (career().challengeMode) context.ads.destroyBanner();
    scene.play();
    add<KeptBackdrops>(userKit());
    add<MatchView>(scene);
    add<TapArea>("btn32f", kStage, [this](Point onStage) { btn32fClick(onStage); });
    add<BannerView>(scene, context.decoration);
    scoreboard = &add<Scoreboard>(scene);
    addPlayControls();
    addOptions();
    // Must stay last: refresh follows the button pointers without checking them, and they are null
    // until both groups have been added.
    refresh();
}

/// The scoreboard thins out while play along the top touchline would be hidden behind it.
void LiveMatchScreen::tick() {
    const MatchState& match = scene.state();
    // The negative inset widens the box by 28, so fading starts before the ball is behind the
    // board. The ball is on the pitch and the box on the stage, hence the conversion.
    const bool inTheWay =
        !match.anim.holdsPlay() && Scoreboard::kBox.inset(-28).contains(scene.camera().toStage(match.bal));
    // Fading out is twice as fast as coming back: from 1.0 to the floor of 0.45 takes five ticks,
    // the return ten.
    scoreboard->opacity = std::clamp(scoreboard->opacity + (inTheWay ? -0.12 : 0.06), 0.45, 1.0);
    refresh();
}

void LiveMatchScreen::addPlayControls() {
    add<PitchButton>("btn32a", kPause, ButtonLook{.icon = "pause"}).onClick([this] { scene.pause(); });
    btnShoot = &add<ShootButton>("btnShoot", kShoot);
    btnShoot->onRelease([this] { scene.match01().shoot(); });
    btnQuickArrowsNext = &add<QuickArrowsButton>("btnQuickArrowsNext", kArrows);
    btnQuickArrowsNext->onClick(refreshing([this] { btnQuickArrowsNextClick(); }));
    btnOffside = &add<PitchButton>("btnOffside", kOffside, stacked("Offside", "fast"));
    btnOffside->onRelease(refreshing([this] { scene.match01().toggleOffsideTrap(); }));
    // A disabled twin in the same place and with the same look, shown while the trap is out of
    // range.
    btnOffside2 = &add<PitchButton>("btnOffside2", kOffside, btnOffside->look);
    btnOffside2->enabled = false;
    btnQuitMatch = &add<PitchButton>("btnQuitMatch", kGiveUp, stacked("Give up", "close"));
    btnQuitMatch->onClick([this] { btnQuitMatchClick(); });
}

void LiveMatchScreen::addOptions() {
    add<PitchButton>("btnOption", kOptionsButton, ButtonLook{.icon = "gear"}).onClick([this] {
        animOption->show(!animOption->visible).enter();
    });
    animOption = &add<Panel>("animOption", kOptions, kInk).hide();
    animOption->solid = true;
    addOption("btnZoom", stacked("Zoom", "zoom"), [this] { btnZoomClick(); });
    btnSound = &addOption("btnSound", stacked("Sound", "sound"), [this] { btnSoundOnClick(); });
    btnPlayerIcon = &addOption("btnPlayerIcon", stacked("Labels", "label"), [this] { scene.toggleLabels(); });
    btnQuality = &addOption("btnQuality", stacked("Graphics", "screen"), [this] { btnLowRes2Click(); });
}

PitchButton& LiveMatchScreen::addOption(std::string optionName, ButtonLook look, const Handler& handler) {
    // Places the option by the number already there, so this must be read before adding. The
    // fourth gets 3 * 91 = 273 and ends at 360, inside the panel's 364; a fifth would not fit.
    const double x = static_cast<double>(animOption->children().size()) * (kFirstOption.w + 8);
    auto& option =
        animOption->add<PitchButton>(std::move(optionName), kFirstOption.moved({x, 0}), std::move(look));
    option.onClick(refreshing(handler));
    return option;
}

// The handler is captured by value, because the reference may be to a temporary that is gone
// before the first click.
Node::Handler LiveMatchScreen::refreshing(const Handler& handler) {
    return [this, handler] {
        handler();
        refresh();
    };
}

void LiveMatchScreen::refresh() {
    const MatchState& match = scene.state();
    // Both offside buttons depend on the user being in goal. If he is, exactly one of them shows;
    // otherwise neither does.
    const bool keepsGoal = match.code(Side::A, kKeeper) == userCode;
    btnOffside->show(keepsGoal && match.isTrapInRange());
    btnOffside2->show(keepsGoal && !match.isTrapInRange());
    btnOffside->frame = match.isCallOffside ? 2 : 1;
    btnOffside->lamp = match.isCallOffside;
    btnQuitMatch->show(match.mayGiveUp);
    btnQuickArrowsNext->frame = quickArrowsPicture(game().tactics.atmTactics.arrowPreset);
    btnShoot->enabled = scene.match01().mayShoot();
    btnSound->lamp = game().settings.isSoundOn;
    btnPlayerIcon->lamp = scene.showsLabels();
    btnQuality->lamp = game().settings.isHighQuality;
}

void LiveMatchScreen::btn32fClick(Point onStage) {
    // The kick is heard only if the engine reports that the tap did something.
    if (scene.match01().tapPitch(scene.camera().toPitch(onStage))) context.audio.playEffect(Sound::sndKick);
}

void LiveMatchScreen::btnQuickArrowsNextClick() {
    // A reference, so that the assignment changes the tactics and not a copy.
    ArrowPreset& preset = game().tactics.atmTactics.arrowPreset;
    preset = nextQuickPreset(preset);
}

void LiveMatchScreen::btnQuitMatchClick() {
    scene.match01().giveUp();
    // Giving up goes directly to full time, past the screen that may offer extra time.
    moveTo(ScreenId::fullTimeScreen);
}

void LiveMatchScreen::btnZoomClick() {
    double& zoom = game().settings.match01Scale;
    // Both values are assigned from the constants, so comparing doubles exactly works here. A
    // setting that is neither becomes kCloseZoom.
    zoom = zoom == kCloseZoom ? kWideZoom : kCloseZoom;
    scene.resetCamera();
    animOption->hide();
}

void LiveMatchScreen::btnSoundOnClick() {
    scene.toggleSound();
    animOption->hide();
}

// Leaves the options open, unlike zoom and sound, so the lamp can be seen to change.
void LiveMatchScreen::btnLowRes2Click() {
    game().settings.isHighQuality = !game().settings.isHighQuality;
}

}  // namespace boots
