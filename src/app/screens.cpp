/*
 * Lists the game's screens as runs for the timeline, each with a factory that makes its page.
 * App's constructor hands the list to timeline_.setRuns() before it moves to the first screen, as
 * a move needs the runs to be there. Building the list makes no page: a factory only holds
 * references to App's context and, for the screens of a match, to matchScene_, and makes the page
 * when it is called. What has to outlast a page therefore belongs in those shared objects and not
 * in the page.
 */
#include "app/app.h"
#include "club/screens/daily_bonus_screen.h"
#include "club/screens/history_screen.h"
#include "club/screens/hub_screen.h"
#include "club/screens/league_screen.h"
#include "club/screens/market_screen.h"
#include "club/screens/news_screen.h"
#include "club/screens/profile_screen.h"
#include "club/screens/squad_list_screen.h"
#include "club/screens/training_screen.h"
#include "matchday/screens/extra_time_screen.h"
#include "matchday/screens/full_time_screen.h"
#include "matchday/screens/half_time_screen.h"
#include "matchday/screens/kick_off_screen.h"
#include "matchday/screens/line_up_screen.h"
#include "matchday/screens/live_match_screen.h"
#include "matchday/screens/match_loading_screen.h"
#include "matchday/screens/match_tactics_screen.h"
#include "matchday/screens/penalty_screen.h"
#include "season/screens/cup_summary_screen.h"
#include "season/screens/division_ladder_screen.h"
#include "season/screens/loading_screen.h"
#include "season/screens/match_result_screen.h"
#include "season/screens/new_cards_screen.h"
#include "season/screens/season_end_screen.h"
#include "start/create_player_screen.h"
#include "start/creation_animation.h"
#include "start/favourite_club_screen.h"
#include "start/logo_screen.h"
#include "start/resume_gate.h"
#include "start/start_page.h"
#include "start/team_name_screen.h"

namespace boots {
namespace {

/// The screens of a match are given its scene as well: `make<KickOffScreen>(context, matchScene_)`.
template <class ScreenType, class... Lent>
std::function<std::shared_ptr<Page>()> make(Lent&... lent) {
    // Each call makes a new page, so nothing that an earlier page kept in its own fields carries
    // over. The lent objects are captured by reference and have to be alive whenever the function
    // is called, which is why members of App are passed and not locals. The result is turned into
    // a pointer to Page, so a ScreenType has to derive from Page.
    return [&lent...] { return std::make_shared<ScreenType>(lent...); };
}

}  // namespace

/// One row for each ScreenId, in its order: the screen, its scene, its first and last frame, and its set-up.
std::vector<Timeline::Run> App::screenTable() {
    // Rows are matched to ScreenId by position, so a screen that is added or moved there needs its
    // row in the same place here. Frames count within a scene and both ends belong to the run:
    // "creationAnimation" has the ten frames 6 to 15, and "squadSetupFrame" follows at 16. No two
    // rows of a scene share a frame, but numbers may be left out, as "menu" has no row for 2 or 7.
    return {
        {"logoScreen", "logo", 1, 47, make<LogoScreen>(context)},
        {"resumeGate", "create", 1, 1, make<ResumeGate>(context)},
        {"startPage", "create", 2, 2, make<StartPage>(context)},
        {"createPlayerScreen", "create", 3, 3, make<CreatePlayerScreen>(context)},
        {"favouriteClubScreen", "create", 4, 4, make<FavouriteClubScreen>(context)},
        {"teamNameScreen", "create", 5, 5, make<TeamNameScreen>(context)},
        {"creationAnimation", "create", 6, 15, make<CreationAnimation>(context)},
        {"squadSetupFrame", "create", 16, 16, make<SquadSetupFrame>(context)},
        {"loadingScreen", "loading", 1, 163, make<LoadingScreen>(context)},
        {"newsScreen", "menu", 1, 1, make<NewsScreen>(context)},
        {"dailyBonusScreen", "menu", 3, 3, make<DailyBonusScreen>(context)},
        {"squadListScreen", "menu", 4, 4, make<SquadListScreen>(context)},
        {"marketScreen", "menu", 5, 5, make<MarketScreen>(context)},
        {"lineUpScreen", "menu", 6, 6, make<LineUpScreen>(context)},
        {"hubScreen", "menu", 8, 8, make<HubScreen>(context)},
        {"leagueScreen", "menu", 9, 9, make<LeagueScreen>(context)},
        {"trainingScreen", "menu", 10, 10, make<TrainingScreen>(context)},
        {"profileScreen", "menu", 11, 11, make<ProfileScreen>(context)},
        {"historyScreen", "menu", 12, 12, make<HistoryScreen>(context)},
        {"matchLoadingScreen", "loading2", 1, 61, make<MatchLoadingScreen>(context)},
        {"kickOffScreen", "match", 1, 1, make<KickOffScreen>(context, matchScene_)},
        {"liveMatchScreen", "match", 2, 2, make<LiveMatchScreen>(context, matchScene_)},
        {"matchTacticsScreen", "match", 3, 3, make<MatchTacticsScreen>(context, matchScene_)},
        {"halfTimeScreen", "match", 4, 4, make<HalfTimeScreen>(context, matchScene_)},
        {"fullTimeScreen", "match", 5, 5, make<FullTimeScreen>(context, matchScene_)},
        {"extraTimeScreen", "match", 6, 6, make<ExtraTimeScreen>(context, matchScene_)},
        {"penaltyScreen", "match", 7, 7, make<PenaltyScreen>(context, matchScene_)},
        {"matchResultScreen", "result", 1, 1, make<MatchResultScreen>(context)},
        {"newCardsScreen", "result", 2, 2, make<NewCardsScreen>(context)},
        {"seasonEndScreen", "result", 3, 3, make<SeasonEndScreen>(context)},
        {"cupSummaryScreen", "result", 4, 4, make<CupSummaryScreen>(context)},
        {"divisionLadderScreen", "result", 5, 5, make<DivisionLadderScreen>(context)},
    };
}

}  // namespace boots
