/*
 * Runs one match across its screens. begin() builds a fresh Match, play() resumes its engine, and
 * tick() then advances the engine, passes its cues to the sound and the screen changes, and moves
 * the camera. A pause that cannot happen at once is remembered in isPauseWanted and carried out by
 * a later tick.
 */
#include "matchday/view/match_scene.h"

namespace boots {
namespace {

constexpr int kCrowdRepeats = 99;
constexpr Color kLateClock{0xFF3333};
// Indexed by preset; presets 5 and 6 trade places, giving pictures 6 and 5. Pictures count from 1,
// and the view subtracts 1 to index its table, so 0 must not be shown.
constexpr EnumArray<ArrowPreset, int, kArrowPresetCount> kPresetPictures{{0, 1, 2, 3, 4, 6, 5}};

}  // namespace

// The clock text is first read from the engine, so the engine must stay declared before it in
// Match.
MatchScene::Match::Match(Game& game)
    : engine({game.atm(), game.btm(), game.ply, game.tactics, game.matchDay.homeaway, game.random}),
      isHighQuality(game.settings.isHighQuality) {}

void MatchScene::begin() {
    startCrowd();
    changeVolume();
    context.game.matchDay.outcome = {};
    context.game.matchDay.substitutions = {};
    // An earlier Match is destroyed here, and references to its engine or state end with it.
    current = std::make_unique<Match>(context.game);
}

Color MatchScene::clockColor() const {
    return state().isClockRed ? kLateClock : kWhite;
}

void MatchScene::toggleLabels() {
    // The flag flips at low quality too, though showsLabels() then still hides the labels.
    current->playerIcon = !current->playerIcon;
    match01().Jersey();
}

void MatchScene::resetCamera() {
    current->camera = MatchCamera(game().settings.match01Scale);
}

void MatchScene::play() {
    // Drops a wish left from before, which would otherwise pause play again at once.
    current->isPauseWanted = false;
    match01().resume();
    resetCamera();
    const ArrowPreset preset = game().tactics.atmTactics.arrowPreset;
    // Edited arrows have no picture of their own, so the last one stays.
    if (preset != ArrowPreset::Edited) current->fieldDirectionA = kPresetPictures[preset];
    context.device.keepAwake(true);
}

void MatchScene::pause() {
    current->isPauseWanted = false;
    match01().suspend();
    context.moveTo(ScreenId::matchTacticsScreen);
}

void MatchScene::toggleSound() {
    context.game.settings.isSoundOn = !game().settings.isSoundOn;
    changeVolume();
}

std::string MatchScene::soundLabel() const {
    return game().settings.isSoundOn ? "ON" : "Off";
}

void MatchScene::tick() {
    // The test for a match must come first, because holdsAim() reads its state.
    if (!current || holdsAim()) return;
    // Taken before the engine moves, so that the frame which stops the clock still writes its
    // minute, and the one which restarts it leaves a page's word in place.
    const bool running = state().isTimetick;
    follow(match01().myEnterFrame());
    if (running) current->txtClock = match01().clockText();
    if (current->isPauseWanted && state().isTimetick) pause();
    current->camera.follow(state());
}

void MatchScene::backKey() {
    if (current) deactivateInMatch();
}

void MatchScene::focusChanged(bool hasFocus) {
    // Noted even without a match, and before holdsAim() is asked, since that depends on it.
    isAway = !hasFocus;
    if (!current) return;
    if (hasFocus) {
        startCrowd();
    } else if (holdsAim()) {
        context.audio.stop(Channel::sc1);
    } else {
        deactivateInMatch();
    }
}

void MatchScene::follow(const Cues& cues) {
    for (int index = 0; index < kSoundCount; ++index) {
        const auto sound = static_cast<Sound>(index);
        if (cues.sounds[sound]) context.audio.playEffect(sound);
    }
    if (cues.page == MatchPage::HalfTime) context.moveTo(ScreenId::halfTimeScreen);
    if (cues.page == MatchPage::FullTime) context.moveTo(ScreenId::extraTimeScreen);
}

void MatchScene::startCrowd() {
    context.audio.play(Sound::sndStadium03, Channel::sc1, kCrowdRepeats);
}

void MatchScene::changeVolume() {
    // Sound is muted by volume alone, so the crowd need not be started again when it is switched
    // on.
    context.audio.setVolume(game().settings.isSoundOn ? 1 : 0);
}

/// The match never plays on without the player. While he aims, the back key pauses at once, as the pause
/// button does, and a lost focus holds the aim instead; during a stoppage or a banner the match pauses on the
/// frame that restarts play, before the clock moves.
void MatchScene::deactivateInMatch() {
    context.audio.stop(Channel::sc1);
    if (!state().isLive) return;
    if (state().isTimetick || state().ballPlay) return pause();
    current->isPauseWanted = true;
}

}  // namespace boots
