#pragma once

#include <string>

#include "engine/autoplay/trial.h"
#include "engine/match_engine.h"

namespace boots {

struct MatchReport {
    PerSide<int> score;
    PerSide<int> shots;
    PerSide<int> passes;
    PerSide<int> offsides;
    int corners = 0;
    int goalKicks = 0;
    int freeKicks = 0;
    int ticks = 0;         ///< running ticks
    int longestQuiet = 0;  ///< the most of them without a touch
    int kickOffGoals = 0;  ///< side A's goals that no second player touched after the kick-off

    bool operator==(const MatchReport&) const = default;
};

/// One line of JSON.
std::string reportLine(const MatchReport& report);

/// How often the user presses Shoot, besides the odd press on a whim. He presses whether or not play runs.
struct ShootRhythm {
    int every = 0;      ///< frames between presses; 0 for none
    int atRestart = 0;  ///< presses, 4 frames apart, from the frame after play restarts
};

/// Plays a trial as the match screens would, with a user who aims at random and sometimes misses or dithers.
class Autoplay {
public:
    Autoplay(Trial& trial, Random& random, ShootRhythm rhythm = {});

    /// False once the match is over.
    bool playFrame();

    /// Throws std::runtime_error if the match stalls, leaves the realm of numbers or miscounts its goals.
    MatchReport playToEnd();

    const MatchState& state() const { return engine.state(); }

private:
    void actAsUser();
    void pressToRhythm();
    void countStoppage();
    void noteTouch();
    void noteGoal();
    void noteKickOff();
    bool turnPage(MatchPage page);
    void closeReport();

    bool cupTie;
    Random& random;
    ShootRhythm rhythm;
    MatchEngine engine;
    MatchReport report;
    int frames = 0;        ///< played so far
    int sinceRestart = 0;  ///< frames since play last ran again after a banner or a page
    bool heldByBanner = false;
    const PlayerRecord* kickOffTaker = nullptr;  ///< the first to touch the ball after the last kick-off
    bool passedOn = false;                       ///< and someone else has touched it since
};

/// The next of a seed's mixed matches.
MatchReport playMixedMatch(Random& random, bool homeaway, ShootRhythm rhythm = {});

}  // namespace boots
