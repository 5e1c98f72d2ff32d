/*
 * Derives the hub's texts from the career's current week and cup state. fixtureStrip asks slotFor
 * for each week of a window around today; slotFor hands it to pastSlot or comingSlot, and both
 * take the opponent from engagementIn. The Play label and the cup round's name draw on one table
 * of rounds. Only nameCupRound writes to the career.
 */
#include "club/agenda.h"

#include <fmt/core.h>

#include <algorithm>

namespace boots {
namespace {

struct CupRoundName {
    std::string_view name;
    std::string_view playLabel;
};

constexpr std::array<CupRoundName, kCupRounds> kCupRoundNames{{
    {"Round 1", "Play CUP"},
    {"Round 2", "Play CUP"},
    {"Round 3", "Play CUP"},
    {"Round 4", "Play CUP"},
    {"Quarter", "Quarter\nfinals"},
    {"Semi", "Semi\nfinals"},
    {"Finals", "Finals"},
}};

// A league cup week with a recorded result still gives its opponent after a knockout, so a tie
// that was played stays on show. Without a result the knockout is tested first, which leaves "---"
// to past weeks of a user who is not knocked out.
Engagement engagementIn(const CareerState& career, int week) {
    const bool leagueCupWeek = !career.challengeMode && isCupWeek(week);
    if (leagueCupWeek && career.resultIn(week).empty()) {
        if (career.cupMode.knockedOut()) return {std::nullopt, "No cup"};
        if (week < career.week) return {std::nullopt, "---"};
    }
    return {career.opponentIn(week), {}};
}

StripSlot pastSlot(const CareerState& career, int week) {
    const Engagement engagement = engagementIn(career, week);
    // Whole division counts the rounds from 1: week 5 gives 5 / 3 + 1 = 2. Without an opponent the
    // number is 0, for no round.
    const int leagueCupRound = engagement.opponent ? week / 3 + 1 : 0;
    return {.label = fmt::format("wk.{} ", week + 1),
            .caption = career.resultIn(week),
            .engagement = engagement,
            .cupWeek = isCupWeek(week),
            .cupNumber = career.challengeMode ? career.cupMode.cupRound : leagueCupRound};
}

StripSlot comingSlot(const CareerState& career, int week) {
    StripSlot slot;
    if (week == career.week) {
        slot.caption = "Today's match";
    } else {
        slot.label = career.challengeMode ? fmt::format("lv {} ", week + 1) : fmt::format("{}. ", week + 1);
    }
    slot.engagement = engagementIn(career, week);
    slot.cupWeek = isCupWeek(week);
    slot.cupNumber = career.cupMode.cupRound + 1;
    return slot;
}

std::optional<StripSlot> slotFor(const CareerState& career, int week) {
    if (week < 0) return std::nullopt;
    if (career.challengeMode || week < seasonLength) {
        return week < career.week ? pastSlot(career, week) : comingSlot(career, week);
    }
    // Only the first week past the season says "End of year". In the season's last week that is
    // the third slot, and the fourth stays empty.
    if (week > seasonLength) return std::nullopt;
    return StripSlot{.label = {}, .caption = {}, .engagement = {std::nullopt, kEndOfYear}};
}

}  // namespace

std::array<std::optional<StripSlot>, kStripSlots> fixtureStrip(const CareerState& career) {
    std::array<std::optional<StripSlot>, kStripSlots> strip;
    for (int slot = 0; slot < kStripSlots; ++slot)
        strip[slot] = slotFor(career, career.week + slot - kTodaySlot);
    return strip;
}

std::string_view playLabel(const CareerState& career) {
    if (career.seasonOver()) return "End year result";
    if (career.restWeek()) return "Rest";
    if (!career.cupWeek()) return "Play";
    const int round = career.cupMode.cupRound;
    // A round at or past kCupRounds has no row in the table, so the bound is tested before the
    // index.
    return career.challengeMode || round >= kCupRounds ? "Play CUP" : kCupRoundNames[round].playLabel;
}

void nameCupRound(CareerState& career) {
    const int round = career.cupMode.cupRound;
    if (career.challengeMode) {
        career.textAtmCup = fmt::format("Round {}", round + 1);
        return;
    }
    // A cup that has been won keeps the name of its last round.
    const std::string_view name =
        career.cupMode.knockedOut() ? "-" : kCupRoundNames[std::min(round, kCupRounds - 1)].name;
    career.textAtmCup = name;
}

}  // namespace boots
