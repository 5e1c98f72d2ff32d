/*
 * Describes the layout of a saved career once, for both writing and reading: each function pairs a
 * place in the record with a variable of the game and the range it must keep to. The same calls
 * therefore fix the format, and a change to a key, a place or a length affects careers already
 * saved. Order matters, because later steps use what earlier ones have read: the mode selects
 * ranges and lengths, and the squads in the club table say which player rows the later parts fill.
 * loadGame runs the description on a copy first, so that a damaged record does not leave the real
 * game half read.
 */
#include "state/saved_layout.h"

#include <algorithm>

namespace boots {
namespace {

// Both ends of a Range are included, so a count of 8 gives 0 to 7.
constexpr Range indexBelow(int count) {
    return {0, count - 1.0};
}

constexpr Range kFlag{0, 1};
constexpr Range kAnyClub{kUserClub, maxTm};
// Starts at 1 and so leaves out the user's row, for lists in which his club may not appear.
constexpr Range kOtherClub{1, maxTm};
constexpr Range kPlayerCode = indexBelow(kPlayerRows);

// What indexes nothing is only kept small enough for the sums and products of the rules to fit an int.
constexpr Range kCount{0, 1e7};
constexpr Range kAmount{-1e7, 1e7};
constexpr Range kMoney{-1e9, 1e9};
// Lists that follow the ladder may have twice this many entries, 200,000, so they can reach beyond
// the current week.
constexpr Range kLadderStep{0, 1e5};
constexpr Range kLadderCupRound{0, 2000};  ///< the prize is its square
constexpr Range kDateTime{-9e15, 9e15};
constexpr Range kZoom{0.5, 2};

/// A place that is always written as 0 and never read back.
void describeSpare(SavedField field) {
    // The local takes whatever is read and is then dropped, but the place must still hold a number
    // within the range. It keeps the places after it where they are.
    int spare = 0;
    field.whole(spare, kAmount);
}

void describeEmptyLists(SavedField field, int count) {
    field.list(count);
    for (int i = 0; i < count; ++i) field[i].list(0);
}

void describeClubNumbers(SavedField field, std::vector<ClubNumber>& clubs, Range length, Range club) {
    // Gives the vector's own size when writing and the record's length when reading. The length is
    // checked before the resize, and the resize must come before the elements are bound.
    const int count = field.listOfLength(clubs.size(), length);
    clubs.resize(count);
    for (int i = 0; i < count; ++i) field[i].whole(clubs[i], club);
}

void describeCupMode(SavedField field, CareerState& career) {
    field.list(3);
    field[0].whole(career.cupMode.cupHonour, kCount);
    field[1].whole(career.cupMode.cupStatus, {-2, 1});
    // Needs the mode to have been read already: round 8 is valid on the ladder, but in a league
    // career the cup ends at 7.
    field[2].whole(career.cupMode.cupRound, career.challengeMode ? kLadderCupRound : Range{0, kCupRounds});
}

void describeClubRecord(SavedField field, ClubRecord& clubRecord) {
    field.list(3);
    field[0].whole(clubRecord.leagueTitles, kCount);
    describeSpare(field[1]);
    describeSpare(field[2]);
}

/// The user's club stands once among the clubs, in its own place, so that it never meets itself.
bool hasUserOnlyAt(const std::vector<ClubNumber>& clubs, std::size_t place) {
    // The size is tested first, so that a short list fails the check instead of being indexed past
    // its end.
    return place < clubs.size() && clubs[place] == kUserClub &&
           std::count(clubs.begin(), clubs.end(), kUserClub) == 1;
}

void describeOpponents(SavedRecord& record, CareerState& career) {
    if (career.challengeMode) {
        // The length is not compared with the week here; completeLadder extends the ladder to the
        // current week after loading.
        describeClubNumbers(record["sleg"], career.leg, {0, 2 * kLadderStep.high}, kOtherClub);
        describeClubNumbers(record["scup"], career.cup, {0, 0}, kOtherClub);
        return;
    }
    describeClubNumbers(record["sleg"], career.leg, {kDivisionSize, kDivisionSize}, kAnyClub);
    record.require(hasUserOnlyAt(career.leg, kDivisionSize - 1));
    // Eight entries for seven rounds, so that a cupRound of 7, the cup won, is still a valid
    // index.
    describeClubNumbers(record["scup"], career.cup, {kCupRounds + 1, kCupRounds + 1}, kOtherClub);
}

void describeFixtures(SavedRecord& record, CareerState& career) {
    const SavedField weeks = record["sfixture"].list(seasonLength);
    for (int week = 0; week < seasonLength; ++week) {
        // Weeks 2, 5, 8 and so on up to 20 are cup weeks with one pair; the others have four
        // pairs. Either way there is a place 1, which opponentIn reads as the opponent.
        const double clubs = isCupWeek(week) ? 2 : kDivisionSize;
        describeClubNumbers(weeks[week], career.fixture[week], {clubs, clubs}, kAnyClub);
        // The user must be at place 0 and nowhere else, or opponentIn could name his own club. On
        // the ladder the opponents come from leg, so this is not asked.
        record.require(career.challengeMode || hasUserOnlyAt(career.fixture[week], 0));
    }
}

void describeResults(SavedField field, std::vector<std::string>& results) {
    const int weeks = field.listOfLength(results.size(), {seasonLength, 2 * kLadderStep.high});
    results.resize(weeks);
    for (int week = 0; week < weeks; ++week) {
        if (field[week].isFilled(!results[week].empty())) {
            field[week].list(1)[0].text(results[week]);
        } else {
            // The resize keeps old entries, so without this an unplayed week could show a score
            // from the career that was in the game before.
            results[week].clear();
        }
    }
}

void describeTactics(SavedField field, TeamTactics& tactics) {
    field.list(4, 1);
    field[0].whole(tactics.arrowPreset, indexBelow(kArrowPresetCount));
    field[1].whole(tactics.passingStyle, indexBelow(kPassingStyleCount));
    describeSpare(field[2]);
    // A record without this place leaves keyPlayer at the default that setDefaults gave it.
    if (const auto slot = field.ifPresent(3)) slot->whole(tactics.keyPlayer, indexBelow(kStarters));
}

void describeTeamInfo(SavedField field, TeamInfo& info) {
    field.list(6, 1);
    field[0].text(info.teamName);
    field[1].whole(info.formation, indexBelow(kFormationCount));
    field[2].whole(info.money, kMoney);
    field[3].whole(info.strength, kAmount);
    field[4].whole(info.kit, indexBelow(kKitCount));
    if (const auto slot = field.ifPresent(5)) slot->whole(info.bestManagerPoint, kAmount);
}

void describeLeagueLine(SavedField field, LeagueLine& line) {
    field.list(5);
    field[0].whole(line.points, kCount);
    field[1].whole(line.wins, kCount);
    field[2].whole(line.draws, kCount);
    field[3].whole(line.losses, kCount);
    field[4].whole(line.leaguePos, {-1, kDivisionSize});
}

// The user's squad is written with maxPly + 1 slots and the others with kClubSlots. The codes are
// checked against the player rows because they index game.ply later.
void describeClub(SavedField field, TeamRecord& club, int slots) {
    const SavedField squad = field.list(3)[0].list(slots);
    for (int slot = 0; slot < slots; ++slot) squad[slot].whole(club.squad[slot], kPlayerCode);
    describeTeamInfo(field[1], club.teamInfo);
    describeLeagueLine(field[2], club.leagueLine);
}

void describeClubs(SavedField field, ClubTable& tm) {
    field.list(kClubRows);
    describeClub(field[kUserClub], tm[kUserClub], maxPly + 1);
    for (ClubNumber club = 1; club <= maxTm; ++club) describeClub(field[club], tm[club], kClubSlots);
    // These rows are present in the record only as empty lists, and reading leaves the game's own
    // rows as they are.
    for (ClubNumber club = maxTm + 1; club < kClubRows; ++club) describeEmptyLists(field[club], 3);
}

void describeScoutState(SavedField field, ScoutState& state) {
    field.whole(state, {static_cast<int>(ScoutState::Listed), static_cast<int>(ScoutState::NewCard)});
}

void describeProfile(SavedField field, PlayerProfile& profile) {
    // The position is saved as its code, so it passes through this string: filled before the
    // fields are described and converted back after them. When writing, that returns the same
    // position.
    std::string position(positionCode(profile.position));
    field.list(10);
    field[0].text(profile.surname);
    field[1].text(profile.givenName);
    field[2].whole(profile.age, kAmount);
    field[3].text(position);
    field[4].whole(profile.foot, {-1, 1});
    field[5].whole(profile.height, kAmount);
    field[6].whole(profile.marketValue, kMoney);
    field[7].whole(profile.spareNumber, kAmount);
    field[8].whole(profile.overall, kAmount);
    describeScoutState(field[9], profile.scoutState);
    profile.position = positionFromCode(position);
}

void describeSquadStats(SavedField field, std::optional<SquadStats>& kept) {
    // Statistics missing from the record are also removed from the player, so none remain from
    // before. If they are present but the player has none, they are created first to give the
    // fields something to fill.
    if (!field.isFilled(kept.has_value())) return kept.reset();
    SquadStats& stats = kept ? *kept : kept.emplace();
    field.list(7, 1);
    field[0].real(stats.condition, kAmount);
    field[1].whole(stats.spareStat, kAmount);
    field[2].whole(stats.appearances, kCount);
    field[3].real(stats.ratingSum, kAmount);
    field[4].whole(stats.goalTotal, kCount);
    field[5].whole(stats.assistTotal, kCount);
    if (const auto slot = field.ifPresent(6)) slot->whole(stats.joinDay, kCount);
}

void describePlayer(SavedField field, PlayerRecord& player) {
    const SavedField abilities = field.list(4)[0].list(kAbilityCount);
    // An ability's place follows the order of kAbilities, so reordering that array would change
    // what saved numbers mean.
    for (int i = 0; i < kAbilityCount; ++i) abilities[i].whole(player.abilities[kAbilities[i]], kAmount);
    describeProfile(field[1], player.profile);
    describeSquadStats(field[2], player.squadStats);
    field[3].list(0);
}

/// Every slot is written, but an empty one and the last, which is never filled, are not read back.
void describeSquad(SavedRecord& record, Game& game) {
    const Squad& squad = game.atm().squad;
    const SavedField slots = record["sply"].list(maxPly + 2);
    for (int slot = 0; slot <= maxPly; ++slot) {
        // Works on a copy, so that what stands in the record for an empty slot does not reach the
        // shared blank row. The squad codes must already have been read by describeClubs.
        PlayerRecord player = game.ply[squad[slot]];
        describePlayer(slots[slot], player);
        if (squad[slot] != emptyCode && slot < maxPly) game.ply[squad[slot]] = player;
    }
    describeEmptyLists(slots[maxPly + 1], 4);
    // The user may not be in the last slot, because that slot is not read back and his statistics
    // would be lost.
    record.require(std::count(squad.begin(), squad.end(), userCode) == 1 && squad[maxPly] != userCode);
    record.require(game.user().squadStats.has_value());
}

void describeArrows(SavedField field, RunArrows& arrows) {
    field.list(kStarters);
    for (int slot = 0; slot < kStarters; ++slot) {
        field[slot].list(2)[0].whole(arrows[slot].defend, kFlag);
        field[slot][1].whole(arrows[slot].attack, kFlag);
    }
}

/// The user's squad has its states from `sply`, so its row is not read back.
void describeScoutStates(SavedField field, Game& game) {
    field.list(maxTm + 1);
    for (ClubNumber club = 0; club <= maxTm; ++club) {
        const SavedField slots = field[club].list(kClubSlots);
        for (int slot = 0; slot < kClubSlots; ++slot) {
            // Finds the player through the club's squad, so the club table must have been read
            // first. The user's row is still described, which keeps the list complete.
            const PlayerCode code = game.tm[club].squad[slot];
            ScoutState state = game.ply[code].profile.scoutState;
            describeScoutState(slots[slot], state);
            if (club != kUserClub && code != emptyCode) game.ply[code].profile.scoutState = state;
        }
    }
}

}  // namespace

void describeCareer(SavedRecord& record, Game& game) {
    CareerState& career = game.career;
    AppSettings& settings = game.settings;
    record["schallengeMode"].whole(career.challengeMode, kFlag);
    record["sretry"].whole(career.retry, kCount);
    record["sday"].whole(career.day, kCount);
    // A league week may be 21, one past the last index, which is how a finished season is stored;
    // opponentIn and resultIn both allow for it.
    record["sweek"].whole(career.week, career.challengeMode ? kLadderStep : Range{0, seasonLength});
    describeCupMode(record["scupMode"], career);
    if (const auto field = record.ifPresent("sclubRecord")) describeClubRecord(*field, career.clubRecord);
    record["slegDivision"].whole(career.legDivision, {1, kTopDivision});
    describeOpponents(record, career);
    // The zoom, the next friendly and the sound have no default in setDefaults, so a record
    // without them leaves the game's present values.
    if (const auto field = record.ifPresent("smatch01Scale")) field->real(settings.match01Scale, kZoom);
    describeFixtures(record, career);
    describeResults(record["sfixtureResult"], career.fixtureResult);
    describeTactics(record["satmTactics"], game.tactics.atmTactics);
    record["sunlockClassic"].boolean(career.unlockClassic);
    if (const auto field = record.ifPresent("sFriendlyTm")) field->whole(career.FriendlyTm, kOtherClub);
    record["supgradePointUsed"].whole(career.upgradePointUsed, kCount);
    record["sincome"].whole(career.income, kMoney);
    record["scupRecord"].whole(career.cupRecord, kCount);
    record["smyBirthDate"].whole(career.myBirthDate, kDateTime);
    if (const auto field = record.ifPresent("sdailyPlayTimes")) field->whole(career.dailyPlayTimes, kAmount);
    if (const auto field = record.ifPresent("sisSoundOn")) field->whole(settings.isSoundOn, kFlag);
    if (const auto field = record.ifPresent("sisHighQuality")) field->boolean(settings.isHighQuality);
    // Keep these in order: describeSquad and describeScoutStates look players up through the
    // squads that this call reads.
    describeClubs(record["stm"], game.tm);
    describeSquad(record, game);
    describeArrows(record["satactArow"], game.tactics.atactArowSave);
    if (const auto field = record.ifPresent("sscoutedPly")) describeScoutStates(*field, game);
}

}  // namespace boots
