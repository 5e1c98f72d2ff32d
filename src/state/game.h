#pragma once

#include "base/random.h"
#include "data/database.h"
#include "state/career_state.h"
#include "state/match_day.h"
#include "state/tactics.h"

namespace boots {

inline constexpr double kCloseZoom = 1.23;
inline constexpr double kWideZoom = 0.95;

struct AppSettings {
    bool isSoundOn = true;
    bool isHighQuality = true;         ///< false: the reduced match graphics of "Fix freezing"
    double match01Scale = kCloseZoom;  ///< the zoom of the match view

    bool operator==(const AppSettings&) const = default;
};

/// The line-up and tactics that every match result puts back.
struct BestEleven {
    Squad atmSave{};
    Formation formation = Formation::F442;
    TeamTactics atmTacticsSave{.arrowPreset = ArrowPreset::Edited};  ///< the marking option is not kept
    RunArrows atactArowSave3{};                                      ///< the arrows set by hand
};

/// What one step of career creation leaves for the next.
struct Creation {
    int FavTmNum = 0;                  ///< the favourite's place in `arrayFavTm`
    ClubNumber spareClub = spareTeam;  ///< where the spare "New Team" stands; a takeover moves it
};

/// Everything that the screens share. Rules change it; screens show it.
struct Game {
    Game(const Database& database, std::uint64_t seed) : database(database), random(seed) {}

    const Database& database;
    Random random;  ///< every draw that can change a career, and no other

    ClubTable tm;
    PlayerTable ply;
    CareerState career;
    AppSettings settings;
    Tactics tactics;
    BestEleven bestEleven;
    MatchDay matchDay;
    Creation creation;
    bool isQuitting = false;          ///< the start page is wanted, not the saved career
    bool damagedSaveInPlace = false;  ///< a damaged saved career could not be set aside: no save replaces it

    /// The user's club.
    TeamRecord& atm() { return tm[kUserClub]; }
    const TeamRecord& atm() const { return tm[kUserClub]; }

    /// The opponent's club.
    TeamRecord& btm() { return tm[matchDay.opponent]; }
    const TeamRecord& btm() const { return tm[matchDay.opponent]; }

    TeamRecord& club(Side side) { return side == Side::A ? atm() : btm(); }
    const TeamRecord& club(Side side) const { return side == Side::A ? atm() : btm(); }

    /// The user's own player.
    PlayerRecord& user() { return ply[userCode]; }
    const PlayerRecord& user() const { return ply[userCode]; }

    /// Who stands in a lineup slot; the blank row 0 when nobody does.
    PlayerRecord& playerAt(const TeamRecord& club, int slot) { return ply[club.squad[slot]]; }
    const PlayerRecord& playerAt(const TeamRecord& club, int slot) const { return ply[club.squad[slot]]; }
};

/// Puts the whole game back to how it is at launch, all but `isQuitting` and the course of chance.
void initGameData(Game& game, DateTime now);

void saveBest11(Game& game);
void loadBest11(Game& game);

/// Calls `visit(PlayerRecord&, SquadStats&)` for each player in lineup slots 0 to `slots` - 1 of the user's
/// squad who has statistics.
template <class Visit>
void forEachSquadPlayer(Game& game, int slots, Visit visit) {
    for (int slot = 0; slot < slots; ++slot) {
        const PlayerCode code = game.atm().squad[slot];
        PlayerRecord& player = game.ply[code];
        if (code != emptyCode && player.squadStats) visit(player, *player.squadStats);
    }
}

/// The same for the whole squad.
template <class Visit>
void forEachSquadPlayer(Game& game, Visit visit) {
    forEachSquadPlayer(game, maxPly + 1, visit);
}

}  // namespace boots
