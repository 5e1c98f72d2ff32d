/*
 * Shows one waiting transfer story at a time: the player's figure, a plate with his facts, and a
 * newspaper page. The constructor looks up the story and, when there is none, routes onwards
 * without building the rest. Continue dismisses the story, and the answer to that decides the next
 * screen, which may be the loading screen on the way to further news. The kind of story selects
 * the picture, headline size and mood from one table, while arrivals add the shine and confetti.
 */
#include "club/screens/news_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "club/screens/club_heading.h"
#include "widgets/club_rooms.h"
#include "widgets/confetti.h"
#include "widgets/figures.h"
#include "widgets/links.h"

namespace boots {
namespace {

constexpr Point kStoreButton{1056, 16};

constexpr double kFigureSize = 1.6;
constexpr Rect kFigure{128, 84, 320, 400};
constexpr Rect kShine = Rect::around({288, 290}, 2 * kShineRadius, 2 * kShineRadius);
constexpr Rect kPlate{56, 490, 464, 88};

constexpr Rect kFrontPage{576, 96, 544, 444};
constexpr int kFrontPageEntrance = 4;  ///< ticks; the figure and the plate come first
constexpr Rect kMasthead{16, 8, 512, 36};
constexpr Rect kHeadline{16, 56, 512, 108};
constexpr Rect kTransferPicture{16, 172, 512, 256};

constexpr int kLongClubName = 14;  ///< characters; from here on it is drawn narrower

struct StoryLook {
    const char* art;
    // Measured from the top left of the transfer picture, as the label is added as that picture's
    // child.
    Rect clubName;  ///< on the scarf, the contract, the gate or the cheque
    double headlineSize;
    Mood mood;
};

// Indexed by NewsKind, so the rows must keep its order.
constexpr EnumArray<NewsKind, StoryLook, 4> kLooks{{{
    {"news/welcome", {116, 74, 280, 48}, 56, Mood::Glad},
    {"news/contract", {112, 32, 284, 48}, 56, Mood::Glad},
    {"news/farewell", {116, 32, 280, 48}, 80, Mood::Sad},
    {"news/cheque", {108, 48, 336, 48}, 80, Mood::Calm},
}}};

std::string_view footText(Foot foot) {
    if (foot == Foot::Both) return "Both fts";
    return foot == Foot::Left ? "Left ft" : "Right ft";
}

// Gives for example "24 age, 181cm, Left ft".
std::string detailLine(const PlayerProfile& profile) {
    return fmt::format("{} age, {}cm, {}", profile.age, profile.height, footText(profile.foot));
}

void paintShine(const Painter& painter, int tick) {
    // A turn of 0.4 degrees per tick makes a full circle in 900 ticks.
    painter.picture(shineArt(), Point{kShineRadius, kShineRadius}, 1, {.degrees = tick * 0.4});
}

void paintNewsprint(const Painter& painter) {
    const Rect page{0, 0, kFrontPage.w, kFrontPage.h};
    // The shadow goes first, 6 lower and 6 narrower on each side, so that only its bottom edge
    // shows under the page.
    painter.fill(page.moved({0, 6}).inset(6, 0), kChalk.mixed(kInk, 0.35), kChipRadius);
    painter.fill(page, kChalk, kChipRadius);
    painter.text("The Touchline Times", kMasthead, headline(28, kInk));
    painter.text("Transfer news", kMasthead, caption(kSlate).right());
    painter.fill({kMasthead.x, kMasthead.bottom(), kMasthead.w, 3}, kInk);
    painter.fill({kMasthead.x, kMasthead.bottom() + 5, kMasthead.w, 1}, kInk);
}

}  // namespace

NewsScreen::NewsScreen(ScreenContext& context) : Screen(context) {
    returnToClub(game());
    // Set before the early return below, because paint reads it even when there is no story. The
    // room is kept as a frame counting from 1, and paint takes the 1 off again.
    bg.frame = clubRoomOf(career().week) + 1;
    const std::optional<NewsStory> story = waitingStory(game());
    // Without a story nothing more may be built, since the parts below all read from it.
    if (!story) {
        goTo(routeWithoutNews(career()));
        return;
    }
    addFigure(*story);
    addPlate(*story);
    addFrontPage(*story);
    addClubHeading(*this, context);
    addStoreButton(*this, kStoreButton, context);
    add<Button>("btnMenu01", kPrimaryAction, primary("Continue")).onClick([this] { btnMenu01Click(); });
    if (story->isArrival()) add<Confetti>("", kStage, context.decoration).burst(kShine.centre(), userKit());
}

void NewsScreen::addFigure(const NewsStory& story) {
    // The lambda reads the screen's age on each paint, which is what keeps the shine turning.
    const auto shining = [this](const Painter& painter) { paintShine(painter, age); };
    add<Drawing>("animShinning", kShine, shining).show(story.isArrival());

    const PlayerRecord& player = game().ply[story.player];
    KitFigure& animPlayerPic = add<KitFigure>("animPlayerPic", kFigure, kFigureSize);
    animPlayerPic.setPlayer(story.player, player, userKit());
    animPlayerPic.breathes = true;
    animPlayerPic.mood = kLooks[story.kind].mood;
    // Only a welcome shapes the figure by the player's build. At 185 cm he is dropped by 15, so
    // that shorter players stand lower; a Body of 3 gives the width factor 0.9 + 0.1 = 1.0, and 6
    // gives 1.1.
    if (story.isWelcome) {
        animPlayerPic.drop = 200 - player.profile.height;
        animPlayerPic.widthFactor = 0.9 + player.abilities[Ability::Body] / 30.0;
    }
}

// The plate's labels are its children, so their places count from its corner: rating on the left,
// name over details in the middle, position on the right.
void NewsScreen::addPlate(const NewsStory& story) {
    const PlayerProfile& profile = game().ply[story.player].profile;
    Node& plate = add<Panel>("", kPlate, kInk).enter(2);
    plate.add<Label>("txtShowB8", {12, 12, 84, 64},
                     headline(64, ratingColourLadder(profile.overall)).centred(),
                     std::to_string(profile.overall));
    plate.add<Label>("txtJoiningPly", {108, 12, 276, 36}, strong(30), shortName(profile));
    plate.add<Label>("txtPlyAge0", {108, 48, 276, 28}, body(22, kMist), detailLine(profile));
    plate.add<Label>("txtPlyPos", {388, 12, 64, 64}, headline(40, positionColor(profile.position)).centred(),
                     std::string(positionCode(profile.position)));
}

void NewsScreen::addFrontPage(const NewsStory& story) {
    // The page, its headline and its picture enter a tick apart, so that no frame has all their making.
    const StoryLook& look = kLooks[story.kind];
    Node& page = add<Drawing>("", kFrontPage, paintNewsprint).enter(kFrontPageEntrance);
    page.add<Label>("txtSignningPly", kHeadline, headline(look.headlineSize, kInk).centred().wrapped(),
                    story.headline)
        .enter(kFrontPageEntrance + 1);

    const std::string& club = game().atm().teamInfo.teamName;
    // Kept as a named value because both the picture on the page and the offstage drawing below
    // use it.
    const Art picture = inKit(Art(look.art), userKit());
    Node& animTransfer = page.add<Picture>("animTransfer", kTransferPicture, picture);
    // The story's kind counts from 0 and frames from 1.
    animTransfer.frame = static_cast<int>(story.kind) + 1;
    animTransfer.enter(kFrontPageEntrance + 2);
    // A club name of 13 characters keeps its full width; from 14 on it is narrowed to 0.9.
    animTransfer.add<Label>(
        "txtAtmName", look.clubName,
        headline(40, kInk).centred().narrowed(characterCount(club) < kLongClubName ? 1 : 0.9), club);

    // The picture alone takes a third of a frame to make, so it is made offstage on the second frame, which
    // has little else to do.
    add<Drawing>("", kTransferPicture, [picture](const Painter& painter) {
        // Drawn at the same size as animTransfer. The lambda holds its own copy of the art, since
        // the local one ends with this method while the node paints later.
        painter.offstage().picture(picture, Rect{0, 0, kTransferPicture.w, kTransferPicture.h});
    }).enter(0);
}

void NewsScreen::btnMenu01Click() {
    // dismissStory has to run first: its result is the route to take.
    goTo(dismissStory(career()));
}

void NewsScreen::goTo(AfterNews next) const {
    switch (next) {
        case AfterNews::Hub: return moveTo(ScreenId::hubScreen);
        case AfterNews::Training: return moveTo(ScreenId::trainingScreen);
        case AfterNews::League: return moveTo(ScreenId::leagueScreen);
        // Further news goes by way of the loading screen, entered at its tail frame, and not
        // straight to a new news screen.
        case AfterNews::MoreNews: return moveTo(ScreenId::loadingScreen, kLoadingTailFrame);
    }
}

void NewsScreen::paint(const Painter& painter) const {
    paintClubRoom(painter, bg.frame - 1, userKit());
}

}  // namespace boots
