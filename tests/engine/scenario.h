#pragma once

#include <gtest/gtest.h>

#include "engine/autoplay/trial.h"
#include "engine/match_engine.h"
#include "engine/steps.h"

namespace boots {

/// Two 4-4-2 sides of right-footed players, 180 cm tall, with the same value in every ability.
inline Trial evenTrial(int ability = 5, int overall = 50) {
    Trial trial;
    for (const Side side : kSides) {
        for (int slot = 0; slot < kStarters; ++slot) {
            PlayerRecord& player = trial.player(side, slot);
            player.abilities.values.fill(ability);
            player.profile.height = 180;
            player.profile.overall = overall;
        }
    }
    trial.addUpStrengths();
    return trial;
}

/// A match at its first kick-off with play running, in which a test can arrange any position.
struct Scenario {
    explicit Scenario(Trial given = evenTrial()) : trial(std::move(given)) { engine.resume(); }

    Trial trial;
    Random random{7};
    MatchEngine engine{trial.inputs(random)};
    MatchState& match = engine.state();
    TeamState& a = match.teams[Side::A];
    TeamState& b = match.teams[Side::B];

    void putBall(Point place) { match.bal = match.tar = place; }

    /// Gives a player the ball, just ahead of him, as the acting player.
    void giveBall(Side side, int number, Point place) {
        putBall(place);
        match.teams[side].figures[number] = place - Point{5.0 * direction(side), 0};
        match.contol = match.facing = side;
        match.clos = match.teams[side].chaser = number;
    }

    void touch() {
        define(match);
        hitbal(match);
    }

    enum class Kick { Other, Pass, Shot };

    /// A player of `side` has just kicked the ball from `from` towards `to`, and has been counted for it.
    void kick(Side side, int number, Point from, Point to, Kick kind = Kick::Other) {
        match.facing = side;
        match.clos = number;
        match.bal = from;
        match.flight = {match.actingPlayer()};
        if (kind == Kick::Pass) countPass(match);
        if (kind == Kick::Shot) countShot(match, 80);
        match.tar = to;
        markFlight(match, true);
    }

    void setMinute(int minute) { match.clock = minute * tmpClokSpd; }

    /// Returns the last frame's cues.
    Cues play(int frames = 1) {
        Cues cues;
        for (int frame = 0; frame < frames; ++frame) cues = engine.myEnterFrame();
        return cues;
    }

    Cues playToBannerFrame(int frame) { return play(frame - match.anim.currentFrame()); }

    MatchStats& stats(Side side, int number) { return match.record(side, number).matchStats; }
};

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline testing::AssertionResult isAt(Point actual, Point expected) {
    if (isWithin(actual, expected, 1e-6)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << testing::PrintToString(actual);
}

}  // namespace boots
