/*
 * Picks the one line of advice shown about the user's line-up, and words the time left until the
 * next recovery. Each rule looks at the game and returns either a finished text or nothing;
 * lineUpTip() asks them in the order of `kTipRules` and stops at the first answer. A rule's place
 * in that array is therefore its priority.
 */
#include "matchday/line_up_tips.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "matchday/line_up.h"

namespace boots {
namespace {

constexpr int kLeftMidfieldSlot = 7;
constexpr int kRightMidfieldSlot = 8;
constexpr int kStrikerSlot = 10;
constexpr int kLevelGap = 10;  ///< an opponent more than this many levels ahead is a strong team

using Tip = std::optional<std::string>;

const PlayerRecord& starter(const Game& game, int slot) {
    return game.playerAt(game.atm(), slot);
}

// Positive when the opponent is ahead, negative when the user is.
int levelsBehind(const Game& game) {
    return teamLevel(game.btm()) - teamLevel(game.atm());
}

/// False while a filler, who has no condition, stands in the eleven.
bool meanConditionAtMost(const Game& game, double limit) {
    double sum = 0;
    for (int slot = 0; slot < kStarters; ++slot) {
        const std::optional<SquadStats>& stats = starter(game, slot).squadStats;
        if (!stats) return false;
        sum += stats->condition;
    }
    return sum / kStarters <= limit;
}

bool playsDefensively(const Game& game) {
    const Formation formation = game.atm().teamInfo.formation;
    const ArrowPreset preset = game.tactics.atmTactics.arrowPreset;
    // Either a defensive formation or a defensive preset is enough.
    return formation == Formation::F451 || formation == Formation::F532 || formation == Formation::F541 ||
           preset == ArrowPreset::Counter || preset == ArrowPreset::AllDefences;
}

Tip tiredStarter(const Game& game) {
    // Goes from the last starter slot back to the goalkeeper, so of several tired players the one
    // in the highest slot is named. A condition of 45 is not yet tired.
    for (int slot = kStarters - 1; slot >= 0; --slot) {
        const PlayerRecord& player = starter(game, slot);
        if (conditionOf(player) < 45)
            return fmt::format("Tips: '{}' seems tired.", isolated(player.profile.surname));
    }
    return {};
}

Tip strongOpponent(const Game& game) {
    // At 10 levels behind there is no tip, at 11 there is, unless the user already plays
    // defensively.
    if (playsDefensively(game) || levelsBehind(game) <= kLevelGap) return {};
    return fmt::format("Play defensively vs strong team {}.", isolated(game.btm().teamInfo.teamName));
}

Tip makeshiftStriker(const Game& game) {
    const PlayerRecord& player = starter(game, kStrikerSlot);
    // A player from another line is accepted as striker once his attack is above 2.
    if (lineLetter(player.profile.position) == Line::Forward || player.abilities[Ability::Attack] > 2)
        return {};
    return fmt::format("Tips: Suggest '{}' not to play FC.", isolated(player.profile.surname));
}

Tip makeshiftKeeper(const Game& game) {
    const PlayerRecord& player = starter(game, 0);
    // The same test by which the board greys a player in goal, so tip and board agree.
    if (!isMakeshiftKeeper(player)) return {};
    return fmt::format("Tips: Suggest '{}' not to play GK.", isolated(player.profile.surname));
}

Tip wrongFoot(const Game& game) {
    const PlayerProfile& right = starter(game, kRightMidfieldSlot).profile;
    const PlayerProfile& left = starter(game, kLeftMidfieldSlot).profile;
    // The right side is looked at first; if both players are on the wrong foot, only that one is
    // named.
    if (right.foot == Foot::Left)
        return fmt::format("Tips: '{}' is a left footer on right-side.", isolated(right.surname));
    if (left.foot == Foot::Right)
        return fmt::format("Tips: '{}' is a right footer on left-side.", isolated(left.surname));
    return {};
}

Tip tiredTeam(const Game& game) {
    // Held back from 10 levels behind, even where strongOpponent() stayed silent because the user
    // already defends.
    if (!meanConditionAtMost(game, 70) || levelsBehind(game) >= kLevelGap) return {};
    return "Tips: Your team is tired, suggest to sub players.";
}

Tip restInFriendly(const Game& game) {
    // The limit is milder than in tiredTeam(), which comes first. This one speaks for means above
    // 70 up to 80, or for lower ones when the opponent is 10 or more levels ahead.
    if (!game.career.isFriendly || !meanConditionAtMost(game, 80)) return {};
    return "Tips: Suggest letting subs players to play friendly.";
}

/// The most urgent first.
constexpr std::array kTipRules{tiredStarter, strongOpponent, makeshiftStriker, makeshiftKeeper,
                               wrongFoot,    tiredTeam,      restInFriendly};

}  // namespace

std::string lineUpTip(const Game& game) {
    for (const auto rule : kTipRules) {
        if (const Tip tip = rule(game)) return *tip;
    }
    return "Let's start!";
}

std::string nextRecoveryText(std::int64_t diffDays) {
    // The countdown starts at 23hrs 59mins. After 59700 seconds, 995 minutes have gone and 444 are
    // left, which reads 7hrs 24mins. A day or more after the reset it stays at 0hrs 0mins.
    constexpr std::int64_t kLastMinute = 24 * 60 - 1;
    // The device's clock may have been set back to before the reset.
    const std::int64_t minutesLeft = kLastMinute - std::clamp<std::int64_t>(diffDays / 60, 0, kLastMinute);
    return fmt::format("Next recovery: {}hrs {}mins", minutesLeft / 60, minutesLeft % 60);
}

}  // namespace boots
