/*
 * Books a finished match into the career and returns the message on what comes next. `bookMatch`
 * counts the day, then takes one of three paths: a friendly, which leaves the week and the table
 * alone; a step of the challenge ladder; or a season week, cup or league. The score is stored
 * under the current week, and the fixture is read by it, so the week moves on only at the end.
 * League weeks also settle the other clubs' matches by strength and luck.
 */
#include "season/competitions.h"

#include <fmt/format.h>

#include <algorithm>

namespace boots {
namespace {

// What the other clubs earn, in dollars.
constexpr int kWinMoney = 100;
constexpr int kDrawMoney = 50;
constexpr int kSimulatedDrawMoney = 70;

/// In points of strength: the most that luck adds or takes, and the lead that it takes to win.
constexpr double kLuck = 50;

void payOpponent(TeamRecord& opponent, const MatchOutcome& outcome) {
    // Outcomes are seen from the user's side, so his defeat is the opponent's win. Payment follows
    // the score, whatever `verdict()` says.
    if (outcome.byScore() == Verdict::Draw) opponent.teamInfo.money += kDrawMoney;
    if (outcome.byScore() == Verdict::Defeat) opponent.teamInfo.money += kWinMoney;
}

/// `verdict` is the first club's.
void enterInTable(LeagueLine& first, LeagueLine& second, Verdict verdict) {
    switch (verdict) {
        case Verdict::Win:
            ++first.wins;
            ++second.losses;
            break;
        case Verdict::Draw:
            ++first.draws;
            ++second.draws;
            break;
        case Verdict::Defeat:
            ++first.losses;
            ++second.wins;
            break;
    }
}

void recordScore(CareerState& career, const PerSide<int>& score) {
    // Grows the list up to this week. A re-match keeps the week and so overwrites the earlier
    // score.
    if (career.week >= static_cast<int>(career.fixtureResult.size())) {
        career.fixtureResult.resize(career.week + 1);
    }
    career.fixtureResult[career.week] = fmt::format("{}:{}", score[Side::A], score[Side::B]);
}

void bookFriendly(Game& game) {
    const MatchOutcome& outcome = game.matchDay.outcome;
    payOpponent(game.btm(), outcome);
    if (outcome.byScore() == Verdict::Win && isClassicTeam(game.matchDay.opponent)) {
        game.career.unlockClassic = true;
    }
}

/// The challenge cup has no final: a run lasts until it is lost, and the next starts from the first round.
std::string bookChallengeCupTie(CareerState& career, Verdict verdict) {
    CupMode& cup = career.cupMode;
    if (verdict != Verdict::Win) {
        cup.cupRound = 0;
        return "Knocked-out";
    }
    // Winning with `cupRound` at 2 makes the round and the honour 3 and announces round 4. A later
    // defeat resets only the round; the honour and the record stay.
    cup.cupHonour = ++cup.cupRound;
    career.cupRecord = std::max(career.cupRecord, cup.cupRound);
    return fmt::format("Go round {}", cup.cupRound + 1);
}

std::string bookLadderStep(Game& game) {
    CareerState& career = game.career;
    const Verdict verdict = game.matchDay.outcome.verdict();
    payOpponent(game.btm(), game.matchDay.outcome);
    career.cupMode.cupStatus = CupStatus::CupMatch;

    // Outside cup weeks the ladder demands a win: the early return leaves the week where it is, so
    // the same step is played again. A lost cup tie does move on.
    if (!career.cupWeek() && verdict != Verdict::Win) {
        ++career.retry;
        return "Re-match";
    }
    std::string message = career.cupWeek() ? bookChallengeCupTie(career, verdict) : "Next";
    career.retry = 0;
    ++career.week;
    return message;
}

std::string wayOnAfter(int roundsWon) {
    // Counts the rounds still to win, so the last names stay right if `kCupRounds` changes; with
    // more than three left the round is given by number.
    switch (kCupRounds - roundsWon) {
        case 0: return "Champion!";
        case 1: return "Go Finals.";
        case 2: return "Go Semi";
        case 3: return "Go Quarter";
        default: return fmt::format("Go Round {}", roundsWon + 1);
    }
}

std::string bookLeagueCupTie(CupMode& cup, const MatchOutcome& outcome) {
    if (outcome.verdict() != Verdict::Win) {
        cup.cupStatus = CupStatus::Out;
        // Reached when the tie was not won; a level score gets a message of its own.
        return outcome.byScore() == Verdict::Draw ? "End Cup" : "Knocked-out";
    }
    cup.cupStatus = CupStatus::In;
    return wayOnAfter(++cup.cupRound);
}

std::string bookLeagueMatches(Game& game) {
    enterInTable(game.atm().leagueLine, game.btm().leagueLine, game.matchDay.outcome.byScore());
    game.career.retry = 0;

    const WeekFixture& pairs = game.career.fixture[game.career.week];
    // Clubs stand in pairs. The first pair is skipped because the user's match was entered above,
    // and testing `first + 1` keeps the loop within an odd or empty list.
    for (std::size_t first = 2; first + 1 < pairs.size(); first += 2) {
        simulatedResult(game.tm[pairs[first]], game.tm[pairs[first + 1]], game.random);
    }
    return "Next";
}

std::string bookSeasonWeek(Game& game) {
    CareerState& career = game.career;
    std::string message =
        career.cupWeek() ? bookLeagueCupTie(career.cupMode, game.matchDay.outcome) : bookLeagueMatches(game);
    // Must follow the booking, which looks up this week's fixture.
    ++career.week;
    return message;
}

}  // namespace

std::string bookMatch(Game& game) {
    CareerState& career = game.career;
    ++career.day;
    if (career.isFriendly) {
        bookFriendly(game);
        return {};
    }
    recordScore(career, game.matchDay.outcome.score);
    return career.challengeMode ? bookLadderStep(game) : bookSeasonWeek(game);
}

void simulatedResult(TeamRecord& first, TeamRecord& second, Random& random) {
    // Spreads the fraction over -50 to 50.
    const double luck = random.fraction() * (2 * kLuck) - kLuck;
    const double lead = first.teamInfo.strength - second.teamInfo.strength + luck;
    // With strengths of 720 and 690 the lead lies between -20 and 80: the first club wins when
    // luck exceeds 20, otherwise they draw, and the second cannot win. Equal clubs always draw,
    // and a gap above 100 always decides the match.
    if (lead > kLuck || lead < -kLuck) {
        enterInTable(first.leagueLine, second.leagueLine, lead > 0 ? Verdict::Win : Verdict::Defeat);
        (lead > 0 ? first : second).teamInfo.money += kWinMoney;
    } else {
        enterInTable(first.leagueLine, second.leagueLine, Verdict::Draw);
        first.teamInfo.money += kSimulatedDrawMoney;
        second.teamInfo.money += kSimulatedDrawMoney;
    }
}

}  // namespace boots
