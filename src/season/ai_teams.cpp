/*
 * Runs the daily upkeep of the clubs and of the user's career. Club by club, reserves first move
 * into gaps in the eleven, then free agents fill what is vacant, so money and the pool of free
 * agents shrink as the loop goes on and lower club numbers choose first. Afterwards come the free
 * agents' scouting state, the user's training points and the sale offer. Names are respelt last,
 * which takes in the players signed in the same run.
 */
#include "season/ai_teams.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace boots {
namespace {

constexpr int kBeneathNotice = 50;  ///< dollars: no club signs a player valued at this or less
constexpr int kNotableRating = 66;
constexpr ClubNumber kFirstNotableClub = 61;
constexpr ClubNumber kFirstRespeltClub = 31;

struct Respelling {
    std::string_view from;
    std::string_view to;
};

/// Gives the stronger clubs' given names a foreign ring.
constexpr std::array<Respelling, 15> givenNameAlteration{{
    {"ph", "f"},
    {"ck", "k"},
    {"th", "t"},
    {"ll", "l"},
    {"tt", "t"},
    {"nn", "n"},
    {"mm", "m"},
    {"ss", "s"},
    {"ou", "u"},
    {"ey", "y"},
    {"ie", "i"},
    {"ic", "ik"},
    {"ca", "ka"},
    {"ian", "yan"},
    {"x", "ks"},
}};

bool isVacancy(PlayerCode code) {
    // Fillers hold a slot but count as vacancies, so a reserve or a signing may replace them.
    return code == emptyCode || isFiller(code);
}

/// The other clubs pick their eleven as for a 4-4-2, whatever they play.
Line lineOfSlot(int slot) {
    if (slot == 0) return Line::Goal;
    if (slot <= 4) return Line::Defence;
    return slot <= 8 ? Line::Midfield : Line::Forward;
}

void repairLineUp(Squad& squad, const PlayerTable& ply) {
    const auto benchEnd = squad.begin() + kClubSlots;
    for (int slot = 0; slot < kStarters; ++slot) {
        const auto suits = [&](PlayerCode code) {
            return lineLetter(ply[code].profile.position) == lineOfSlot(slot);
        };
        if (!isVacancy(squad[slot]) || suits(squad[slot])) continue;
        const auto reserve = std::find_if(squad.begin() + kStarters, benchEnd,
                                          [&](PlayerCode code) { return !isVacancy(code) && suits(code); });
        // The swap sends the vacancy to the bench, where `fillVacancies` can fill it with a
        // signing.
        if (reserve != benchEnd) std::swap(squad[slot], *reserve);
    }
}

/// A player will not join a club whose eleven is much worse than he is.
bool canSign(const TeamInfo& club, const PlayerProfile& player) {
    // Strength is weighed against eleven players: at 700, (700 + 20) / 11 is about 65.5, so a
    // player rated 65 would join and one rated 66 would not. The 20.0 also keeps the division from
    // rounding down.
    return player.marketValue > kBeneathNotice && player.marketValue <= club.money &&
           (club.strength + 20.0) / kStarters > player.overall;
}

/// Takes the first free agent within the club's reach out of the pool and pays for him.
std::optional<PlayerCode> signFreeAgent(Game& game, TeamInfo& club) {
    for (PlayerCode& code : game.tm[freeTm].squad) {
        // The profile is looked up before the empty slot is ruled out, so the table must have an
        // entry for `emptyCode`.
        PlayerProfile& player = game.ply[code].profile;
        if (code == emptyCode || !canSign(club, player)) continue;
        club.money -= player.marketValue;
        player.scoutState = ScoutState::NotCollected;
        // Empties the pool's slot as the code is handed over, so no second club can sign the same
        // player.
        return std::exchange(code, emptyCode);
    }
    return std::nullopt;
}

/// Gives the news of the club's last notable signing.
std::optional<std::string> fillVacancies(Game& game, ClubNumber number) {
    TeamRecord& club = game.tm[number];
    std::optional<std::string> news;
    for (int slot = 0; slot < kClubSlots; ++slot) {
        if (!isVacancy(club.squad[slot])) continue;
        const std::optional<PlayerCode> signing = signFreeAgent(game, club.teamInfo);
        // Nobody was within reach, and neither the pool nor the club's money has changed since, so
        // the remaining slots would fare no better.
        if (!signing) break;
        club.squad[slot] = *signing;
        const PlayerProfile& player = game.ply[*signing].profile;
        // Signings by lower clubs or of lesser players still happen, but make no news.
        if (number >= kFirstNotableClub && player.overall >= kNotableRating) {
            news = fmt::format("{} signed to {}.", unframed(player.surname), club.teamInfo.teamName);
        }
    }
    return news;
}

void collectFreeAgents(Game& game) {
    for (const PlayerCode code : game.tm[freeTm].squad) {
        ScoutState& state = game.ply[code].profile.scoutState;
        if (code != emptyCode && state != ScoutState::NewCard) state = ScoutState::Collected;
    }
}

int trainingPointsEarned(const SquadStats& own, int day) {
    // Each part is rounded down by itself: 11 goals and assists, 10 appearances and day 12 give 2
    // + 2 + 4 = 8. This is the total to date, not a daily addition.
    return (own.goalTotal + own.assistTotal) / 4 + own.appearances / 4 + static_cast<int>(day / 2.5);
}

bool drawsOffer(const PlayerRecord& player, const CareerState& career) {
    if (player.profile.scoutState != ScoutState::Listed) return false;
    const SquadStats stats = player.squadStats.value_or(SquadStats{});
    // The second test changes with the day: on day 7 a listed player with exactly one goal or
    // assist draws an offer, whatever his rating. On days divisible by three, having none does it.
    return meanRating(player) > career.canSell || stats.goalTotal + stats.assistTotal == career.day % 3;
}

void makeSaleOffer(Game& game) {
    CareerState& career = game.career;
    // The bar runs from 6.5 to about 7.8 over five days; day 7 gives 6.5 + 2 / 3.0, about 7.17. It
    // must be set before `drawsOffer` reads it.
    career.canSell = 6.5 + career.day % 5 / 3.0;
    career.seller.reset();
    for (const PlayerCode code : game.atm().squad) {
        // When several players qualify, the last in the squad is the one on offer.
        if (code != emptyCode && code != userCode && drawsOffer(game.ply[code], career)) career.seller = code;
    }
}

void respell(std::string& givenName) {
    // The rules run in table order, each on the result of those before and on the first match
    // only. "Matthew" becomes "Mattew" by "th", then "Matew" by "tt". Matching is case-sensitive,
    // so a capital "Ph" stays.
    for (const Respelling& change : givenNameAlteration) {
        const std::size_t at = givenName.find(change.from);
        if (at != std::string::npos) givenName.replace(at, change.from.size(), change.to);
    }
}

void alterGivenNames(Game& game) {
    for (ClubNumber club = kFirstRespeltClub; club <= maxTm; ++club) {
        for (const PlayerCode code : game.tm[club].squad) {
            if (code != emptyCode) respell(game.ply[code].profile.givenName);
        }
    }
}

}  // namespace

std::optional<std::string> updateAiTeams(Game& game) {
    std::optional<std::string> news;
    for (ClubNumber club = 1; club <= kLastRealClub; ++club) {
        // A club without money sits out the whole step, its line-up included.
        if (game.tm[club].teamInfo.money <= 0) continue;
        repairLineUp(game.tm[club].squad, game.ply);
        // A later club's news replaces an earlier one's.
        if (auto signing = fillVacancies(game, club)) news = std::move(signing);
    }
    collectFreeAgents(game);
    game.career.numUpgradeLimit =
        trainingPointsEarned(game.user().squadStats.value_or(SquadStats{}), game.career.day);
    makeSaleOffer(game);
    game.tactics.atmTactics.markingOption = 0;
    alterGivenNames(game);
    return news;
}

}  // namespace boots
