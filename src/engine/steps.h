#pragma once

#include "engine/match_state.h"

// The steps of a frame, each in a file of its own. match_engine.cpp runs them in order.
namespace boots {

// kick_off.cpp
void startMatch(MatchState& match);
void startupPos(MatchState& match);
void Jersey(MatchState& match);

// chasing.cpp: finds the two players nearest the ball and runs them at it.
void chasebal(MatchState& match);

// positioning.cpp: moves everybody else.
void positioning(MatchState& match);

// contact.cpp: pushes two chasers apart, and now and then gives a foul.
void bodybalance(MatchState& match);

// keepers.cpp: moves the keepers across their goals.
void keeper(MatchState& match);

// situation.cpp, then touch.cpp: the acting player looks up and plays the ball.
void define(MatchState& match);
void hitbal(MatchState& match);
void countShot(MatchState& match, int kepjump);
void creditShot(MatchState& match, Credit shooter);
void countPass(MatchState& match);
/// The kick that the ball is on becomes its kicker's shot, if it is not one yet.
void turnIntoShot(MatchState& match);

// referee.cpp
void rule(MatchState& match);
void offside(MatchState& match);

// set_pieces.cpp
void deadballSetup(MatchState& match);
void walkBackFromOffside(MatchState& match);

// ball.cpp
void markFlight(MatchState& match, bool isNewFlight);
void pushFlight(MatchState& match);
void bendFlight(MatchState& match);
void updateBallHeight(MatchState& match);
void settleInNet(MatchState& match);
void easeBall(MatchState& match);

// ball_play.cpp
void beginBallPlay(MatchState& match);
void runBallPlay(MatchState& match);

// stamina.cpp
void playerstat(MatchState& match);

// opponent_tactic.cpp
void btmTactics(MatchState& match);

// event_banner.cpp
void stopPlay(MatchState& match, BannerSection section);
void runBannerFrame(MatchState& match);

/// Breaks off the section. A goal that it has announced still counts.
void cancelBanner(MatchState& match);

}  // namespace boots
