/*
 * Turns the choices of a new career into changes to the shared Game: height into abilities, a
 * favourite into a kit and a proposed name, and the final name into a club. The club table is
 * reset by startBrowsingClubs, so that comes before any other club step; createClub then fills the
 * user's row, and setUpSquad completes it last. A place in creation.FavTmNum has a meaning only
 * together with the career mode, and creation.spareClub carries the effect of a takeover to
 * setUpSquad.
 */
#include "state/creation.h"

#include <utility>

namespace boots {
namespace {

constexpr int kHeightStep = 5;
constexpr int kStrongAbility = 5;
constexpr int kWeakAbility = 1;

/// Of two abilities, height makes one strong and the other weak.
struct HeightTrade {
    int fromHeight;
    Ability ofTall;
    Ability ofShort;
};
constexpr std::array<HeightTrade, 3> kHeightTrades{{
    {190, Ability::GKKeeping, Ability::Dribbling},
    {185, Ability::Body, Ability::Speed},
    {180, Ability::Technique, Ability::Tackling},
}};

constexpr ClubNumber kFirstStrongClub = 41;  ///< clubs from here on have second teams and can be taken over
constexpr ClubNumber kFirstShownClub = 47;
constexpr int kSmallFavourites = 7;  ///< those that only league mode offers
constexpr std::array<ClubNumber, 37> kFavourites{31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46,
                                                 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
                                                 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};

constexpr int kSlotsWithoutFillers = 16;
constexpr int kDisplacedSlot = 21;  ///< for the first substitute, until a loading pass packs the squad

// The list has 37 clubs in league mode and 30 in challenge mode, so place 0 is club 31 in one and
// club 41 in the other. The mode must be settled before browsing starts.
int placeAfter(const Game& game, int steps) {
    return cycled(game.creation.FavTmNum, steps,
                  static_cast<int>(arrayFavTm(game.career.challengeMode).size()));
}

int startingMoney(std::string_view teamName) {
    if (teamName == "Gold tap") return 400;
    if (teamName == "Gold tap fire") return 800;
    return 30;
}

// Searches downwards, so the highest number wins if two clubs share a name. Clubs below 41 are not
// searched: keeping the name of favourite 31 to 37 does not take that club over.
std::optional<ClubNumber> clubToTakeOver(const ClubTable& tm, std::string_view teamName) {
    for (ClubNumber club = kLastRealClub; club >= kFirstStrongClub; --club) {
        if (tm[club].teamInfo.teamName == teamName) return club;
    }
    return std::nullopt;
}

void clubTakeover(Game& game, ClubNumber club) {
    game.atm() = std::exchange(game.tm[club], game.tm[spareTeam]);
    // After the exchange the club's row holds the spare team, so the user gets the spare team's
    // money with the strong club's squad, name and kit.
    game.atm().teamInfo.money = game.tm[club].teamInfo.money;
    // Rounds down to the first club of a block of ten: 47 and 50 both give 41, and 51 gives 51.
    game.career.legDivision = (club - 1) / 10 * 10 + 1;
    game.creation.spareClub = club;
}

PlayerCode takeStarterOfFavourite(Game& game) {
    const int slot = game.random.below(kStarters);
    // The player keeps his slot number, and AICode1 fills the gap, so he does not stand in two
    // squads.
    game.atm().squad[slot] = std::exchange(game.tm[favouriteClub(game)].squad[slot], AICode1);
    return game.atm().squad[slot];
}

void foundClub(Game& game, const std::string& teamName) {
    game.atm().teamInfo.teamName = teamName;
    game.atm().teamInfo.money = startingMoney(teamName);
    // Empty only for favourites 31 to 37, which challenge mode does not offer; there the news card
    // can count on a starter.
    const PlayerCode given = isSecondTeam(game) ? takeStarterOfFavourite(game) : emptyCode;

    // Challenge mode welcomes the user and then the starter he was given; league mode the user alone.
    CareerState& career = game.career;
    career.temp0 = !career.challengeMode;
    career.joinPly = {.newsFlag = true, .newsPlayer = career.challengeMode ? given : userCode};
}

void replaceFillers(Squad& squad, Squad& spare) {
    for (int slot = 0; slot < kSlotsWithoutFillers; ++slot) {
        // The spare's slot is emptied as its player moves, so that nobody belongs to both squads.
        if (isFiller(squad[slot])) squad[slot] = std::exchange(spare[slot], emptyCode);
    }
}

}  // namespace

int steppedHeight(int height, int steps) {
    constexpr int kHeights = (kTallestHeight - kShortestHeight) / kHeightStep + 1;
    // There are 8 heights, places 0 to 7. One step on from 200 goes from place 7 to place 0, which
    // is 165.
    return kShortestHeight + kHeightStep * cycled((height - kShortestHeight) / kHeightStep, steps, kHeights);
}

// Sets values and adds nothing, so a second confirmation gives the same result. At 187 cm
// GKKeeping is 1 and Dribbling 5, Body 5 and Speed 1, Technique 5 and Tackling 1.
void applyHeightRule(PlayerRecord& player) {
    for (const HeightTrade& trade : kHeightTrades) {
        const bool tall = player.profile.height >= trade.fromHeight;
        player.abilities[trade.ofTall] = tall ? kStrongAbility : kWeakAbility;
        player.abilities[trade.ofShort] = tall ? kWeakAbility : kStrongAbility;
    }
}

bool confirmProfile(PlayerRecord& user, std::string_view surname, std::string_view givenName) {
    const std::optional<std::string> accepted = acceptedSurname(surname);
    if (!accepted) return false;
    user.profile.surname = *accepted;
    user.profile.givenName = framed(givenName);
    applyHeightRule(user);
    return true;
}

std::span<const ClubNumber> arrayFavTm(bool challengeMode) {
    return std::span<const ClubNumber>(kFavourites).subspan(challengeMode ? kSmallFavourites : 0);
}

ClubNumber favouriteClub(const Game& game, int steps) {
    return arrayFavTm(game.career.challengeMode)[placeAfter(game, steps)];
}

// Relies on club 47 being in both lists, or the loop would not end. It takes 13 steps in league
// mode and 6 in challenge mode.
void startBrowsingClubs(Game& game) {
    game.tm = game.database.builtInClubRows;
    game.creation = {};
    while (favouriteClub(game) != kFirstShownClub) browseClubs(game, 1);
}

void browseClubs(Game& game, int steps) {
    game.creation.FavTmNum = placeAfter(game, steps);
}

void confirmFavourite(Game& game) {
    game.atm().teamInfo.kit = game.tm[favouriteClub(game)].teamInfo.kit;
}

bool isSecondTeam(const Game& game) {
    return favouriteClub(game) >= kFirstStrongClub;
}

std::string proposedTeamName(const Game& game) {
    const std::string& name = game.tm[favouriteClub(game)].teamInfo.teamName;
    return isSecondTeam(game) ? ' ' + name + " B" : name;
}

void createClub(Game& game, const std::string& teamName) {
    if (const std::optional<ClubNumber> club = clubToTakeOver(game.tm, teamName)) {
        clubTakeover(game, *club);
    } else {
        foundClub(game, teamName);
    }
}

void setUpSquad(Game& game) {
    Squad& squad = game.atm().squad;
    replaceFillers(squad, game.tm[game.creation.spareClub].squad);
    // Runs once per career: a second call would move userCode to slot 21 and write it again on the
    // bench, and describeSquad accepts the user only once.
    squad[kDisplacedSlot] = std::exchange(squad[kStarters], userCode);
    game.career.cupMode = {};
    game.settings.isHighQuality = true;
}

}  // namespace boots
