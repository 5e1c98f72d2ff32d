/*
 * Builds the board once from the game state and has no refresh, so a change in the career needs a
 * new board. The constructor picks league or ladder, and paint() draws only the frame, the posts
 * and the divider.
 */
#include "club/screens/video_board.h"

#include "base/text.h"
#include "widgets/badges.h"

namespace boots {
namespace {

constexpr Rect kEmblem{4, 6, 84, 84};
constexpr Rect kStanding{84, 16, 66, 44};
constexpr Rect kStandingCaption{84, 62, 66, 20};
constexpr Rect kCupIcon{195, 17, 38, 38};
constexpr Rect kCupRound{164, 60, 100, 24};
constexpr TextStyle kStandingStyle = headline(40).centred();
constexpr TextStyle kCupStyle = strong(20).centred();

constexpr Color kFrame{0x5468B8};
constexpr Color kPosts{0x0E1538};

}  // namespace

// Both labels exist in either mode, since the reference members must be bound. On the ladder they
// stay without text, and addLadder() puts its own at the same places.
VideoBoard::VideoBoard(Point topLeft, const Game& game)
    : Node("", {topLeft.x, topLeft.y, 272, 96}),
      txtAtmLeg(add<Label>("txtAtmLeg", kStanding, kStandingStyle)),
      txtAtmCup(add<Label>("txtAtmCup", kCupRound, kCupStyle)) {
    add<Picture>("", kCupIcon, icon("cup", game.career.cupMode.knockedOut() ? kSlate : kGold));
    if (game.career.challengeMode) {
        addLadder(game.career);
    } else {
        addRanking(game);
    }
}

void VideoBoard::addRanking(const Game& game) {
    add<Node>("animRanking", area()).add<Label>("", kStandingCaption, caption().centred(), "Place");
    add<DivisionBadge>("animLeague2", kEmblem, game.career.legDivision);
    // A place below 1 is no rank, and the label then stays blank.
    if (const int place = game.atm().leagueLine.leaguePos; place >= 1) txtAtmLeg.text = ordinal(place);
    txtAtmCup.text = game.career.textAtmCup;
}

void VideoBoard::addLadder(const CareerState& career) {
    Node& animFixture = add<Node>("animFixture", area());
    animFixture.add<Picture>("", kEmblem.inset(6), Art("hub/ladder"));
    // Weeks count from 0 and steps from 1, so week 4 shows as 5.
    animFixture.add<Label>("", kStanding, kStandingStyle, std::to_string(career.week + 1));
    animFixture.add<Label>("", kStandingCaption, caption().centred(), "Step");
    animFixture.add<Label>("", kCupRound, kCupStyle, career.textAtmCup);
}

void VideoBoard::paint(const Painter& painter) const {
    // Painted first, so that the board covers their top 8 units. They reach down to 114, which is
    // 18 below its edge.
    for (const double x : {48.0, 216.0}) painter.fill({x, 88, 8, 26}, kPosts);
    painter.fill(area(), kInk, kButtonRadius);
    painter.outline(area(), kFrame, 3, kButtonRadius);
    painter.fill({156, 18, 2, 60}, kRaised);
}

}  // namespace boots
