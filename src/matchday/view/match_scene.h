#pragma once

#include "engine/match_engine.h"
#include "matchday/match_camera.h"
#include "widgets/screen.h"

namespace boots {

/// What outlives the seven screens of a match: the engine, the camera, the clock text and the crowd. The
/// app ticks it and passes it the back key and the focus; between matches it does nothing.
class MatchScene {
public:
    explicit MatchScene(ScreenContext& context) : context(context) {}

    /// The hand-over to a new engine, which reads the clubs and tactics in place from now on.
    void begin();
    void endMatchTearDown() { current.reset(); }

    // These need a match to have begun.
    MatchEngine& match01() { return current->engine; }
    const MatchEngine& match01() const { return current->engine; }
    const MatchState& state() const { return current->engine.state(); }
    const MatchCamera& camera() const { return current->camera; }

    /// The graphics setting as it was at the kick-off.
    bool isHighQuality() const { return current->isHighQuality; }

    /// The engine writes the minute on every running tick; a page may put its own word in between.
    const std::string& txtClock() const { return current->txtClock; }
    void setClockText(std::string text) { current->txtClock = std::move(text); }
    Color clockColor() const;

    /// Whether each player carries his rating.
    bool showsLabels() const { return current->playerIcon && current->isHighQuality; }
    void toggleLabels();

    /// Centres the view at the zoom of the settings.
    void resetCamera();

    /// The picture of side A's arrow preset, 1 .. 6, as of the last start of play.
    int fieldDirectionA() const { return current->fieldDirectionA; }

    /// The live screen has arrived.
    void play();

    /// Stops play and opens the tactics screen.
    void pause();

    /// The side that the statistics table shows. Each page takes it over from the last.
    Side& toggle1() { return current->toggle1; }

    void toggleSound();

    /// "ON" or "Off".
    std::string soundLabel() const;

    const Game& game() const { return context.game; }

    void tick();
    void backKey();
    void focusChanged(bool hasFocus);

private:
    struct Match {
        explicit Match(Game& game);

        MatchEngine engine;
        MatchCamera camera{kWideZoom};
        std::string txtClock = engine.clockText();
        bool isHighQuality;
        bool playerIcon = false;
        int fieldDirectionA = 1;
        Side toggle1 = Side::A;
        bool isPauseWanted = false;  ///< the player has turned away or pressed back since play stopped
    };

    void follow(const Cues& cues);
    void startCrowd();
    void changeVolume();
    void deactivateInMatch();

    /// While the player aims and is away, the match stands as he left it.
    bool holdsAim() const { return isAway && state().isLive && state().ballPlay.has_value(); }

    ScreenContext& context;
    std::unique_ptr<Match> current;
    bool isAway = false;  ///< the app has lost the focus, between matches too
};

}  // namespace boots
