#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/team.h"
#include "platform/clock.h"

namespace boots {

inline constexpr int seasonLength = 21;  ///< weeks
inline constexpr int kDivisionSize = 8;
inline constexpr int kCupRounds = 7;
inline constexpr int kTopDivision = 73;  ///< the highest `legDivision`

/// Every third week, and every third step of the ladder, belongs to the cup.
constexpr bool isCupWeek(int week) {
    return week % 3 == 2;
}

constexpr int weekOfCupRound(int round) {
    return 3 * round + 2;
}

enum class CupStatus {
    Out = -2,       ///< knocked out; a league week
    RestWeek = -1,  ///< knocked out; a cup week, so there is no match
    In = 0,         ///< still in; a league week
    CupMatch = 1,   ///< still in; a cup week
};

struct CupMode {
    int cupHonour = 0;  ///< league mode: cups won; challenge mode: the round last won
    CupStatus cupStatus = CupStatus::In;
    int cupRound = 0;  ///< rounds won in this cup: at most 7 in league mode, any number in challenge mode

    bool knockedOut() const { return cupStatus < CupStatus::In; }

    bool operator==(const CupMode&) const = default;
};

struct ClubRecord {
    int leagueTitles = 0;

    bool operator==(const ClubRecord&) const = default;
};

/// A week's matches as pairs of clubs, the user's first: four pairs in a league week, one in a cup week.
using WeekFixture = std::vector<ClubNumber>;

enum class NewsKind { Given, Bought, Released, Sold };

struct NewsCard {
    bool newsFlag = false;  ///< the card is waiting to be shown
    PlayerCode newsPlayer = emptyCode;
    NewsKind newsKind = NewsKind::Given;
};

struct CareerState {
    // Saved with the career.
    bool challengeMode = true;  ///< a ladder of opponents; otherwise league seasons
    int week = 0;               ///< the week of the season, or the step of the ladder
    int day = 0;                ///< matches played, friendlies included
    int retry = 0;              ///< failed attempts at this step of the ladder
    CupMode cupMode;
    int cupRecord = 0;  ///< challenge mode: the best cup round reached
    ClubRecord clubRecord;
    ClubNumber legDivision = 1;   ///< the first of the eight club numbers that make up the division
    std::vector<ClubNumber> leg;  ///< the ladder, or the division with the user's club last
    std::vector<ClubNumber> cup;  ///< league mode: the opponents by round
    std::array<WeekFixture, seasonLength> fixture;
    std::vector<std::string> fixtureResult;  ///< by week: "2:1", or empty while unplayed
    int income = 0;                          ///< what the last match, sale, gift or prize paid
    ClubNumber FriendlyTm = 2;               ///< the opponent of the next friendly
    int upgradePointUsed = 0;                ///< training points spent
    bool unlockClassic = false;              ///< the classic clubs are on the market for good
    int dailyPlayTimes = 10;                 ///< counts down with each match of the day; gates nothing
    DateTime myBirthDate = 0;                ///< the last daily reset

    // Worked out again by every loading pass.
    int numUpgradeLimit = 0;           ///< training points earned
    double canSell = 0;                ///< a mean rating above this draws an offer
    std::optional<PlayerCode> seller;  ///< the listed player who has an offer

    // Carried from one screen to another.
    ClubNumber HistoryTm = 0;            ///< the club of a re-challenge; 0 none
    bool isFriendly = false;             ///< the coming or current match is a friendly
    bool tempunlockClassic = false;      ///< the classic clubs are on the market until the next result
    std::int64_t diffDays = 0;           ///< seconds since the daily reset, as of the last visit to the hub
    NewsCard joinPly;                    ///< for the news screen
    bool temp0 = false;                  ///< the new career's welcome card has been shown
    std::vector<PlayerCode> AddtoScout;  ///< the cards won by the last match, at most three
    std::string textAtmCup = "Round 1";  ///< the cup round's name

    bool cupWeek() const { return isCupWeek(week); }
    bool restWeek() const { return !challengeMode && cupWeek() && cupMode.knockedOut(); }
    bool seasonOver() const { return !challengeMode && week >= seasonLength; }

    /// The coming or current match must have a winner.
    bool cupTie() const { return cupWeek() && !isFriendly; }

    int numCards() const { return static_cast<int>(AddtoScout.size()); }
    int trainingPointsLeft() const { return numUpgradeLimit - upgradePointUsed; }

    /// Whether a club's players reach the market.
    bool isOnMarket(ClubNumber club) const {
        return !isClassicTeam(club) || unlockClassic || tempunlockClassic;
    }

    /// The opponent at a step of the ladder, which must reach that far, or in a week of the season.
    /// After the season it is club 1, whom nobody plays.
    ClubNumber opponentIn(int step) const {
        if (challengeMode) return leg[step];
        return step < seasonLength ? fixture[step][1] : 1;
    }

    /// The user's score in a week; empty while it is unplayed.
    std::string resultIn(int step) const {
        return step < static_cast<int>(fixtureResult.size()) ? fixtureResult[step] : std::string();
    }
};

}  // namespace boots
