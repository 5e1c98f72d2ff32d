#include <fmt/format.h>

#include "base/text.h"
#include "engine/steps.h"

namespace boots {
namespace {

constexpr int kLateMinute = 70;  ///< the clock turns red, and goals are worth two manager points

struct PeriodRule {
    int lastMinuteShown;
    int whistleAfter;  ///< from this minute on, a band about the halfway line widens until the ball is in it
    std::optional<int> restartMinute;
    bool homeKicksOffNext;
    BannerSection section;
};

constexpr EnumArray<Period, PeriodRule, 3> kPeriods{{{
    {44, 55, 45, false, BannerSection::halfTime},
    {90, 100, 90, true, BannerSection::fullTime},
    {120, 120, std::nullopt, false, BannerSection::fullTime},
}}};

void runClock(MatchState& match) {
    match.clok = ++match.clock / tmpClokSpd;
    if (match.clok == kLateMinute) match.isClockRed = true;
}

void keepTime(MatchState& match) {
    if (match.is2ndhalf == Period::ExtraTimeOver) return;
    const PeriodRule& period = kPeriods[match.is2ndhalf];
    match.isAddedTime = match.clok > period.lastMinuteShown;
    if (!match.isTimetick || match.isOverGoalLine()) return;
    if (std::abs(match.bal.x) >= (match.clok - period.whistleAfter) * 20) return;
    match.is2ndhalf = static_cast<Period>(static_cast<int>(match.is2ndhalf) + 1);
    match.kickoffSide = period.homeKicksOffNext == match.homeaway ? Side::A : Side::B;
    if (period.restartMinute) match.clock = *period.restartMinute * tmpClokSpd;
    match.isUserControl = false;
    stopPlay(match, period.section);
}

/// Of the side's last shooter, its last man on the ball and its chaser (the man nearest the ball), the first
/// who is still on the pitch: a substitution may have taken either of the first two off.
PlayerCode scorerOf(const MatchState& match, Side side) {
    const TeamState& team = match.teams[side];
    if (match.shter.side == side && match.isOnPitch(side, match.shter.code)) return match.shter.code;
    if (match.isOnPitch(side, team.lastOnBall)) return team.lastOnBall;
    return match.code(side, team.chaser);
}

/// A side's own kick that goes in is its kicker's shot and goal. An own goal, off the other side's kick, goes
/// to the scorers' last shooter, or to another of them on the pitch (scorerOf).
void creditGoal(MatchState& match, Side side) {
    TeamState& team = match.teams[side];
    const std::optional<Credit>& kicker = match.flight.kicker;
    if (kicker && kicker->side != side) ++team.ownGoals;
    if (kicker && kicker->side == side) turnIntoShot(match);
    const PlayerCode code = scorerOf(match, side);
    PlayerRecord& scorer = match.ply[code];
    ++scorer.matchStats.goals;
    if (match.paser && match.paser->side == side && match.paser->code != code) {
        ++match.ply[match.paser->code].matchStats.assists;
    }
    match.anim.scorer = code;
    match.anim.txtScorer = isolated(shortName(scorer.profile)) + " scored!!";
    team.textScoreboard += fmt::format(
        "{}({}'), ", isolated(initial(scorer.profile.givenName) + '.' + unframed(scorer.profile.surname)),
        match.clok);
}

void giveGoal(MatchState& match, Side side) {
    const int forward = direction(side);
    creditGoal(match, side);
    match.managerPoint += forward * (match.clok < kLateMinute ? 1 : 2);
    match.kickoffSide = other(side);
    if (forward * match.tar.x < kGoalLine) match.tar.x = forward * (kGoalLine + 50);
    stopPlay(match, side == Side::A ? BannerSection::goalA : BannerSection::goalB);
}

void giveCorner(MatchState& match, Side side) {
    match.cues.play(Sound::sndShouting);
    match.freezeBoth(true);
    match.isCorner = match.contol = side;
    stopPlay(match, BannerSection::corner);
}

void giveGoalKick(MatchState& match, Side side) {
    TeamState& attackers = match.teams[other(side)];
    attackers.isFreezed = attackers.posHelp = true;
    match.teams[side].isFreezed = false;
    match.isOffside = true;
    match.isGoalKick = match.contol = side;
    stopPlay(match, BannerSection::goalKick);
}

void judgeGoalLine(MatchState& match) {
    const Side attackers = match.bal.x > 0 ? Side::A : Side::B;
    if (match.ballBox().overlaps(goalFrameFor(attackers))) return giveGoal(match, attackers);
    match.shting = false;
    if (std::abs(match.tar.y) < 50) {  // it must not roll on into the net from behind
        match.tar = {direction(attackers) * (kGoalLine + 90), 90.0 * signIf(match.bal.y > 0)};
        match.balSpd = match.divisor(26);
    }
    if (match.cornerLstTouch == other(attackers)) return giveCorner(match, attackers);
    giveGoalKick(match, other(attackers));
}

/// The ball creeps towards the side in whose half it lies, while the other side's chaser backs off.
void restartSlowly(MatchState& match) {
    match.animOffside.reset();
    if (match.bal.x == 0) return;
    const Side retreating = match.bal.x > 0 ? Side::A : Side::B;
    match.teams[retreating].isFreezed = true;
    match.teams[other(retreating)].isFreezed = false;  // the ball may have come from the other half
    match.bal.x += 2 * direction(retreating);
}

bool isSetPieceReady(const EventBanner& banner) {
    return banner.section() >= BannerSection::corner && banner.currentFrame() == banner.frames().last;
}

}  // namespace

void rule(MatchState& match) {
    runClock(match);
    keepTime(match);
    if (std::abs(match.bal.y) > kTouchline) match.tar.y = 295 * signIf(match.bal.y > 0);
    if (match.isOverGoalLine()) judgeGoalLine(match);
    if (match.isOffside && match.isTimetick) restartSlowly(match);
    if (match.bothFrozen() && isSetPieceReady(match.anim)) {
        match.freezeBoth(false);
        match.animShouting.reset();
    }
}

void offside(MatchState& match) {
    const int forward = direction(match.facing);
    TeamState& team = match.teams[match.facing];
    double line = 0;
    for (int number = kFirstOutfielder; number <= kStarters; ++number) {
        line = std::max(line, forward * match.teams[other(match.facing)].figures[number].x);
    }
    const double receiver = forward * team.figures[match.situation.pasto].x;
    match.isOffside = receiver - 15 > line && forward * team.chaserPlace().x < line;
    if (!match.isOffside) return;
    match.animOffside = forward * line;
    ++team.offsidecount;
    stopPlay(match, BannerSection::offsideCall);
}

}  // namespace boots
