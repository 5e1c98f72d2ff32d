/*
 * Pushes the two chasers apart and now and then gives a free kick. Each man is moved by the square
 * of the other's strength less the square of his own, on every call. A foul is considered only
 * when the clock leaves 10 on division by 60, and only for the side in match.facing. If it is
 * given, that side's man is shoved once more and giveFreeKick stops play.
 */
#include "engine/abilities.h"
#include "engine/steps.h"

namespace boots {
namespace {

double bodyOf(const PlayerRecord& player) {
    return tired(player, Ability::Body) + heightTerm(player);
}

/// Fouls are given only in range of a shot. Side A gets the benefit of the doubt.
bool isFouled(MatchState& match, Side side, const PerSide<double>& body) {
    const double force = body[other(side)] - match.numRand;
    const bool overpowered = side == Side::A ? force >= body[side] : force > body[side];
    return overpowered && match.isChaserActing(side) && isBetween(direction(side) * match.bal.x, 150, 305) &&
           std::abs(match.bal.y) < 200 && isWithin(match.bal, match.acting(), 40);
}

void giveFreeKick(MatchState& match, Side side) {
    match.freezeBoth(true);
    match.isFreeKick = match.contol = side;
    stopPlay(match, BannerSection::freeKick);
}

}  // namespace

void bodybalance(MatchState& match) {
    const Point a = match.teams[Side::A].chaserPlace();
    const Point b = match.teams[Side::B].chaserPlace();
    const Point apart{1.0 * signIf(a.x < b.x), 1.0 * signIf(a.y < b.y)};
    const PerSide<double> body{{bodyOf(match.chaserRecord(Side::A)), bodyOf(match.chaserRecord(Side::B))}};
    const auto weight = [&](Side side) { return body[side] * body[side]; };
    const auto shove = [&](Side side, double force, double damping) {
        Point& place = match.teams[side].chaserPlace();
        place = place - apart * (direction(side) * std::trunc(force * match.avgSpd * 10) / damping);
    };

    // The 70 makes equal men part as well: at avgSpd 2 each moves trunc(70 / 45 * 20) / 8, or
    // about 3.9. The force turns negative for a man whose square is more than 70 ahead.
    for (const Side side : kSides) shove(side, (weight(other(side)) + 70 - weight(side)) / 45, 8);
    if (match.clock % 60 != 10) return;
    match.cues.play(Sound::sndShouting);
    if (!isFouled(match, match.facing, body)) return;
    shove(match.facing, (weight(other(match.facing)) + 30) / 50, 2.5);
    giveFreeKick(match, match.facing);
}

}  // namespace boots
