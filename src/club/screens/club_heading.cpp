/*
 * Adds the user's crest, club name and level badge to the screen it is given, from the club as it
 * stands at that moment.
 */
#include "club/screens/club_heading.h"

#include "widgets/badges.h"
#include "widgets/figures.h"

namespace boots {
namespace {

constexpr Rect kCrest{13, 13, 66, 66};
constexpr Rect kName{88, 22, 432, 48};
constexpr TextStyle kNameStyle = headline(40);

}  // namespace

void addClubHeading(Node& screen, ScreenContext& context) {
    const TeamRecord& club = context.game.atm();
    const std::string& name = club.teamInfo.teamName;
    // Keeps the badge next to the name but within bounds: a name 200 wide puts it at 302, an
    // overlong one at 534.
    const double nameWidth = std::min(kName.w, context.stage.textWidth(name, kNameStyle));
    screen.add<Crest>("icnCrestA", kCrest, club.teamInfo.kit);
    screen.add<Label>("txtAtmName", kName, kNameStyle, name);
    screen.add<LevelBadge>("txtAtmLvl", {kName.x + nameWidth + 14, 33, 58, 26}, teamLevel(club));
}

}  // namespace boots
