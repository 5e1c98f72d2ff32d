/*
 * Turns what the players did in a match into table rows and shares of possession. statRows walks a
 * side's slots in order, drops those with nothing to list and has summary find one remark for each
 * of the rest. possession adds up the passes of both sides over the same rated slots. The game is
 * only read.
 */
#include "matchday/statistics.h"

#include <fmt/format.h>

namespace boots {
namespace {

constexpr int kLastMidfieldSlot = 8;
constexpr PerSide<int> kSavesWorthAMention{{4, 3}};
constexpr PerSide<const char*> kWinningGoal{{"Winning GOAL! ", "The winning GOAL! "}};

/// The most notable thing that a player has done, tried from the rarest down.
std::string summary(const MatchStats& stats, LineupPlace place, const PerSide<int>& score) {
    // Both counts are seen from the player's own side, so one set of rules serves either team.
    const int scored = score[place.side];
    const int conceded = score[other(place.side)];
    const bool keeps = place.slot == 0;
    const bool defends = place.slot <= kLastMidfieldSlot;

    // The first rule that fits wins, so their order is the ranking: three goals from three shots
    // read "HAT TRICKS! " and never "3 shots. ".
    if (stats.goals >= 3) return "HAT TRICKS! ";
    // Holds only at 1-0; the same goal in a 2-0 win falls through to the rules below.
    if (stats.goals == 1 && scored == 1 && conceded == 0) return kWinningGoal[place.side];
    if (defends && stats.clearances >= 4) return fmt::format("{} clearances. ", stats.clearances);
    // A goalkeeper's tackles are reported as saves. Side A needs four of them and side B three,
    // with one goal conceded at most.
    if (keeps && stats.tackles >= kSavesWorthAMention[place.side] && conceded <= 1) {
        return fmt::format("{} saves. ", stats.tackles);
    }
    // A goalless draw does not count, nor does a goalkeeper who had nothing to save.
    if (keeps && stats.tackles >= 1 && scored > 0 && conceded == 0) return "Clean sheet. ";
    if (defends && !keeps && stats.tackles >= 4) return fmt::format("{} tackles. ", stats.tackles);
    if (stats.shots == 1 && stats.goals == 1) return "Shot & GOAL. ";
    if (stats.shots >= 3) return fmt::format("{} shots. ", stats.shots);
    if (stats.assists > 0 && stats.goals > 0) {
        return fmt::format("{} Assists {} GOALs. ", stats.assists, stats.goals);
    }
    if (stats.failRunning >= 6) return fmt::format("{} fail running. ", stats.failRunning);
    if (place.side == Side::A && shownRating(stats.matchRating) < 3) return "Dreaming.";
    return "";
}

// Most remarks end in a space, so the honour can be joined on directly: "Shot & GOAL. (MOTM!)".
std::string withHonour(const std::string& summary) {
    return summary.empty() ? "MAN of the MATCH!" : summary + "(MOTM!)";
}

// Starters are listed whatever they did, substitutes only once they took part. A player without a
// surname is left out.
bool isListed(const PlayerRecord& player, int slot) {
    return !initial(player.profile.surname).empty() && (slot < kStarters || player.matchStats.tookPart());
}

int passesOf(const Game& game, Side side) {
    int passes = 0;
    for (int slot = 0; slot < ratedSlots(side); ++slot) {
        const PlayerCode code = game.club(side).squad[slot];
        // An empty slot has no player record to look up.
        if (code != emptyCode) passes += game.ply[code].matchStats.passes;
    }
    return passes;
}

}  // namespace

std::vector<StatRow> statRows(const Game& game, Side side, Interval interval) {
    // Found once for the whole match; if there is none, the empty optional equals no place and no
    // row is marked.
    const std::optional<LineupPlace> best = manOfTheMatch(game);
    std::vector<StatRow> rows;
    for (int slot = 0; slot < ratedSlots(side) && rows.size() < kStatRows; ++slot) {
        const PlayerRecord& player = game.playerAt(game.club(side), slot);
        if (!isListed(player, slot)) continue;

        const MatchStats& stats = player.matchStats;
        const LineupPlace place{side, slot};
        StatRow row{.name = shortName(player.profile),
                    .goals = stats.goals,
                    .assists = stats.assists,
                    .rating = shownRating(stats.matchRating),
                    .summary = summary(stats, place, game.matchDay.outcome.score),
                    .isManOfTheMatch = best == place};
        // The row is marked at any interval, but the words wait for full time.
        if (row.isManOfTheMatch && interval == Interval::FullTime) row.summary = withHonour(row.summary);
        rows.push_back(std::move(row));
    }
    return rows;
}

Possession possession(const Game& game) {
    const double ours = passesOf(game, Side::A);
    const double theirs = passesOf(game, Side::B);
    // The fraction is cut off and the other side gets the rest: 200 passes against 100 give 66 and
    // 34. Without passes of ours the share is 0, which also avoids dividing 0 by 0.
    const int share = ours > 0 ? static_cast<int>(ours / (ours + theirs) * 100) : 0;
    // Compares the counts, since 101 against 100 shows as 50 and 50 and still has a leader.
    return {.percent = {{share, 100 - share}}, .leader = ours > theirs ? Side::A : Side::B};
}

}  // namespace boots
