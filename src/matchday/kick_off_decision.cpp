#include "matchday/kick_off_decision.h"

#include "data/leagues.h"

namespace boots {
namespace {

// Rows of `arrStadium` from which a stadium has something better.
constexpr int kAwayGroundRow = 3;
constexpr int kGroundRow = 6;
constexpr int kPatternRow = 7;
constexpr int kAwayBoardsRow = 8;
constexpr int kFirstFinalRow = kFirstKitStadiumRow + kKitCount;

constexpr int kPlainGrounds = 3;  ///< grounds 1 .. 3; as many finer ones follow
constexpr int kMownPatterns = 7;  ///< patterns 1 .. 7

int advertBoardsFor(int squadSize) {
    if (squadSize > 20) return 3;
    return squadSize > 16 ? 2 : 1;
}

/// Whether the host can play in the stadium of this row, given the strength.
bool isOpenTo(const Game& game, Side host, int row) {
    if (row >= kFirstFinalRow) return host == Side::A || !game.career.isFriendly;
    if (row >= kFirstKitStadiumRow) return row == kFirstKitStadiumRow + game.matchDay.jersey[host];
    return row != kNightStadiumRow;
}

void moveUpTo(Game& game, Side host, int row) {
    PitchLook& look = game.matchDay.pitchLook;
    const bool away = host == Side::B;
    const bool atNight = row + 1 == kNightStadiumRow && game.random.below(4) == 0;
    look.fieldShadow = (atNight ? kNightStadiumRow : row) + 1;

    if (row == kGroundRow || (away && row == kAwayGroundRow)) {
        look.fieldgrass = kPlainGrounds + 1 + game.random.below(kPlainGrounds);
    }
    if (row == kPatternRow) look.fieldpattern = 1 + game.random.below(kMownPatterns);
    if (away && row == kAwayBoardsRow) look.fieldadboard = 2;
}

/// Each stadium on the way up leaves its mark on the pitch look.
void climbStadiumLadder(Game& game, Side host) {
    const int strength = game.club(host).teamInfo.strength;
    game.matchDay.pitchLook.fieldShadow = 1;
    for (int row = 1; row < static_cast<int>(arrStadium.size()); ++row) {
        if (strength > arrStadium[row].threshold && isOpenTo(game, host, row)) moveUpTo(game, host, row);
    }
}

/// Lineup slots 0 .. 23 recover; the last bench place does not.
void sitOutRestWeek(Game& game) {
    ++game.career.week;
    forEachSquadPlayer(game, maxPly, [](const PlayerRecord& player, SquadStats& stats) {
        stats.condition += player.abilities[Ability::Mentality] + 10;
    });
}

}  // namespace

void beginLineUp(Game& game) {
    game.matchDay.substitutions = {.canSub = kLineUpCredit};
    game.matchDay.seletply = 0;
    game.matchDay.pitchLook = {.fieldgrass = 1 + game.random.below(kPlainGrounds),
                               .fieldadboard = advertBoardsFor(numSquad(game.atm().squad))};
}

KickOffRoad decideKickOff(Game& game) {
    CareerState& career = game.career;
    --career.dailyPlayTimes;

    // An away match keeps whatever ground and pattern of the user's own the host does not replace.
    climbStadiumLadder(game, Side::A);
    game.matchDay.homeaway = !career.cupWeek() && !career.isFriendly;
    if (!game.matchDay.homeaway) climbStadiumLadder(game, Side::B);

    if (career.day == 0) saveBest11(game);
    if (career.seasonOver()) return KickOffRoad::SeasonEnd;
    if (career.cupMode.cupStatus != CupStatus::RestWeek) return KickOffRoad::Match;
    sitOutRestWeek(game);
    return KickOffRoad::RestWeek;
}

}  // namespace boots
