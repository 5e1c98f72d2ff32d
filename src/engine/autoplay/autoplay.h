#pragma once

#include <string>

#include "engine/autoplay/shoot_presser.h"
#include "engine/autoplay/trial.h"
#include "engine/match_engine.h"

namespace boots {

struct MatchReport {
    PerSide<int> score;
    PerSide<int> ownGoals;  ///< of each side's goals, those that the other side's kicks put in
    PerSide<int> shots;
    PerSide<int> passes;
    PerSide<int> offsides;
    int corners = 0;
    int goalKicks = 0;
    int freeKicks = 0;
    int ticks = 0;         ///< running ticks
    int frames = 0;        ///< frames on the screen, stoppages and banners included, the half-time page not
    int longestQuiet = 0;  ///< the most of them without a touch
    int kickOffGoals = 0;  ///< side A's goals that no second player touched after the kick-off

    bool operator==(const MatchReport&) const = default;
};

/// One line of JSON.
std::string reportLine(const MatchReport& report);

/// Plays a trial as the match screens would, with a user who aims at random and sometimes misses or dithers,
/// and who may also press Shoot to a rhythm.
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
    void countStoppage();
    bool turnPage(MatchPage page);
    void closeReport();

    bool cupTie;
    Random& random;
    ShootPresser presser;
    MatchEngine engine;
    MatchReport report;
};

/// The next of a seed's mixed matches.
MatchReport playMixedMatch(Random& random, bool homeaway, ShootRhythm rhythm = {});

}  // namespace boots
