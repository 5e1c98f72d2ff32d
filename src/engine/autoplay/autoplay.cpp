/*
 * Drives a MatchEngine frame by frame until the match ends and gathers a MatchReport. In each
 * frame the random user and the Shoot rhythm act first, then the engine runs, and the counts are
 * taken from the state that it leaves. A page cue either starts the next period or ends the match,
 * after which playToEnd() checks the goals against each other and fills in the totals. The user's
 * whims and the engine share one Random, so an added or moved draw changes the match that a seed
 * gives.
 */
#include "engine/autoplay/autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace boots {
namespace {

constexpr int kFrameLimit = 200'000;  ///< some forty times the length of a match

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool allFinite(const MatchState& match) {
    const auto teamIsFinite = [](const TeamState& team) {
        return std::all_of(team.figures.begin(), team.figures.end(), isFinite);
    };
    return isFinite(match.bal) && isFinite(match.tar) &&
           std::all_of(match.teams.begin(), match.teams.end(), teamIsFinite);
}

int total(const MatchState& match, Side side, int MatchStats::*count) {
    int sum = 0;
    for (int number = kKeeper; number <= kStarters; ++number)
        sum += match.record(side, number).matchStats.*count;
    return sum;
}

}  // namespace

std::string reportLine(const MatchReport& report) {
    const auto pair = [](const PerSide<int>& count) {
        return fmt::format("[{},{}]", count[Side::A], count[Side::B]);
    };
    return fmt::format(R"({{"score":{},"ownGoals":{},"shots":{},"passes":{},"offsides":{},"corners":{},)"
                       R"("goalKicks":{},"freeKicks":{},"ticks":{},"frames":{},"longestQuiet":{},)"
                       R"("kickOffGoals":{}}})",
                       pair(report.score), pair(report.ownGoals), pair(report.shots), pair(report.passes),
                       pair(report.offsides), report.corners, report.goalKicks, report.freeKicks,
                       report.ticks, report.frames, report.longestQuiet, report.kickOffGoals);
}

Autoplay::Autoplay(Trial& trial, Random& random, ShootRhythm rhythm)
    : cupTie(trial.cupTie), random(random), presser(rhythm), engine(trial.inputs(random)) {
    engine.resume();
}

bool Autoplay::playFrame() {
    const MatchState& match = state();
    if (match.userOnField) actAsUser();
    if (presser.pressesNow()) engine.shoot();
    // Read before the engine's frame, which may stop play: a tick counts if play was running as
    // the frame began.
    const bool running = match.isTimetick;
    const Cues cues = engine.myEnterFrame();
    ++report.frames;
    presser.watch(match, running);
    if (running) {
        ++report.ticks;
        report.longestQuiet = std::max(report.longestQuiet, match.quietTicks);
        // Looked at only when the frame began with play running, so a banner that has halted play
        // is not counted again on its later frames.
        if (match.anim.holdsPlay()) countStoppage();
    }
    return !cues.page || turnPage(*cues.page);
}

MatchReport Autoplay::playToEnd() {
    // The check follows the frame, so it throws after the 200,001st that leaves the match
    // unfinished.
    for (int frame = 0; playFrame(); ++frame) require(frame < kFrameLimit, "the match does not end");
    closeReport();
    return report;
}

void Autoplay::actAsUser() {
    const MatchState& match = state();
    // One draw settles all three whims, so they nest: 0 presses Shoot, 0 .. 9 switch the offside
    // trap if the user keeps goal, and 0 .. 99 tap the pitch while a ball play is open.
    const int whim = random.below(2000);
    if (whim == 0) engine.shoot();
    if (whim < 10 && match.code(Side::A, kKeeper) == userCode) engine.toggleOffsideTrap();
    if (!match.ballPlay || whim >= 100) return;
    const Rect reach = match.ballPlay->userarea.inset(-20);
    const double x = random.between(reach.x, reach.right());
    engine.tapPitch({x, random.between(reach.y, reach.bottom())});
}

void Autoplay::countStoppage() {
    require(allFinite(state()), "a position is not finite");
    const BannerSection section = state().anim.section();
    if (section == BannerSection::corner) ++report.corners;
    if (section == BannerSection::goalKick) ++report.goalKicks;
    if (section == BannerSection::freeKick) ++report.freeKicks;
}

bool Autoplay::turnPage(MatchPage page) {
    // A cup tie that stands at 1-1 when the second half is over goes on; any other FullTime page
    // ends the match. The remaining pages lead to the next period.
    const bool extraTime = cupTie && state().is2ndhalf == Period::SecondHalfOver &&
                           engine.score()[Side::A] == engine.score()[Side::B];
    if (page == MatchPage::FullTime && !extraTime) return false;
    engine.startupPos();
    engine.Jersey();
    engine.resume();
    presser.kickOff();
    return true;
}

void Autoplay::closeReport() {
    report.kickOffGoals = presser.kickOffGoals();
    for (const Side side : kSides) {
        const TeamState& team = state().teams[side];
        const std::string& scorers = team.textScoreboard;
        require(total(state(), side, &MatchStats::goals) == team.score,
                "the players' goals are not the score");
        require(std::count(scorers.begin(), scorers.end(), '(') == team.score,
                "the scorers are not the score");
        // An own goal adds to the score without a shot by this side, so 3 goals with 1 own goal
        // need at least 2 shots.
        require(team.score - team.ownGoals <= team.shtboard, "a side has scored more goals than it has shot");
        report.score[side] = team.score;
        report.ownGoals[side] = team.ownGoals;
        report.shots[side] = team.shtboard;
        report.passes[side] = total(state(), side, &MatchStats::passes);
        report.offsides[side] = team.offsidecount;
    }
}

MatchReport playMixedMatch(Random& random, bool homeaway, ShootRhythm rhythm) {
    Trial trial = drawMixedTrial(random);
    // Set after the drawing, so it uses up no random number and a seed draws the same trial for
    // either value.
    trial.homeaway = homeaway;
    return Autoplay(trial, random, rhythm).playToEnd();
}

}  // namespace boots
