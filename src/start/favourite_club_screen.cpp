/*
 * Lets the user browse the clubs as a sliding row of pennants and settle on one. Which club is in
 * the middle is part of the game's state; the screen itself keeps just the slide, and a pennant
 * looks up its club afresh when it is painted. An arrow changes the club and the texts at once,
 * and the row then catches up over the following ticks. Nothing is confirmed until the user goes
 * on to the next screen.
 */
#include "start/favourite_club_screen.h"

#include "start/scenes.h"
#include "state/creation.h"

namespace boots {
namespace {

constexpr Rect kCrest = Rect::around({568, 268}, 172, 172);
constexpr Rect kNamePlate{304, 460, 528, 84};
constexpr Rect kName{320, 472, 496, 56};
constexpr double kNameLift = 9;  ///< when the mark of a second team stands under it
constexpr Rect kSecondTeamMark{488, 516, 160, 24};
constexpr Rect kPrevious{204, 460, 88, 84};
constexpr Rect kNext{844, 460, 88, 84};
constexpr Rect kHint{336, 556, 372, 68};

constexpr int kPennantsEachSide = 3;  ///< the last is off the stage until the row slides
constexpr double kMiddleSize = 0.9;
constexpr double kNeighbourSize = 0.54;

Rect nameBox(const Game& game) {
    return kName.moved({0, game.career.challengeMode ? -kNameLift : 0});
}

/// How far from the middle a pennant hangs, `places` places along the row.
double offsetOf(double places) {
    // The clamp puts an extra 56 between the middle pennant, which is larger, and its neighbours,
    // but not between the others: places 1, 2 and 3 give 256, 456 and 656. Between whole places
    // the offset grows without a jump, so half a place gives 128.
    return 200 * places + 56 * std::clamp(places, -1.0, 1.0);
}

void hangPennant(const Painter& painter, double places, int kit) {
    const double x = kStage.w / 2 + offsetOf(places);
    const Point hook{x, ropeHeight(x)};
    const double size = lerp(kMiddleSize, kNeighbourSize, std::min(1.0, std::abs(places)));
    // Each is drawn at one of two sizes, and stretched on its way between them.
    const double drawn = std::abs(places) < 0.5 ? kMiddleSize : kNeighbourSize;
    // Stretching about the hook keeps the pennant on the rope while its size changes. A quarter of
    // a place out, the size is 0.81 and the 0.9 picture is stretched by 0.9; at half a place the
    // size is 0.72 and the 0.54 picture is stretched by 1.33.
    const Painter hung = painter.stretched(hook, size / drawn);
    hung.picture(inKit(Art("start/pennant"), kit), hook, drawn);
    hung.picture(crestArt(kit), hook + Point{0, 174 * drawn}, 1.7 * drawn);
}

}  // namespace

FavouriteClubScreen::FavouriteClubScreen(ScreenContext& context)
    : CreationStep(context, 1, "Pick your favourite club"),
      namePlate(add<Panel>("", kNamePlate, kInk)),
      icnCrestA(add<Node>("icnCrestA", kCrest)),
      txtName2(add<Label>("txtName2", nameBox(game()).moved({0, 3}), headline(52, kRaised).centred())),
      txtName(add<Label>("txtName", nameBox(game()), headline(52).centred())),
      txtName3(add<Label>("txtName3", kSecondTeamMark, strong(20, kGold).centred())),
      txtHint(add<Panel>("", kHint, kInk)
                  .add<Label>("txtHint", {16, 6, kHint.w - 32, kHint.h - 12},
                              body(20, kMist).centred().wrapped())) {
    // Has to come before `showClub` and the pennants, which read the club that browsing stands on.
    startBrowsingClubs(game());
    showClub();
    // The middle pennant first, then outwards a pair at a time, so that their pictures are made over
    // several frames.
    for (int place = -kPennantsEachSide; place <= kPennantsEachSide; ++place) {
        add<Drawing>("", kStage, [this, place](const Painter& painter) {
            paintPennant(painter, place);
        }).enter(1 + std::abs(place));
    }

    btnPrevFrame.onClick([this] { btnPrevFrame1Click(); });
    add<Button>("btnFavTeamPrev", kPrevious, ButtonLook{.icon = "back"}).onClick([this] {
        btnFavTeamPrevClick();
    });
    add<Button>("btnFavTeamNext", kNext, ButtonLook{.icon = "next"}).onClick([this] {
        btnFavTeamNextClick();
    });
    add<Button>("btnCreate02", kPrimaryAction, primary("Next")).onClick([this] { btnCreate02Click(); });
}

void FavouriteClubScreen::paint(const Painter& painter) const {
    paintStartScene(painter, StartScene::PennantRope);
}

void FavouriteClubScreen::paintPennant(const Painter& painter, int place) const {
    hangPennant(painter, place + slide.value(), game().tm[favouriteClub(game(), place)].teamInfo.kit);
}

void FavouriteClubScreen::tick() {
    slide.tick();
}

void FavouriteClubScreen::browse(int step) {
    browseClubs(game(), step);
    // The clubs have already moved along by `step`, so hanging the row the same number of places
    // off puts them back where they were seen last. After +1 the new middle club starts at place
    // 1, its old spot, and eases to 0.
    slide.jumpTo(step);
    slide.easeTo(0);
    showClub();
}

void FavouriteClubScreen::showClub() {
    const TeamInfo& club = game().tm[favouriteClub(game())].teamInfo;
    icnCrestA.frame = club.kit + 1;
    txtName.text = txtName2.text = club.teamName;
    txtName3.text = career().challengeMode ? "(B team)" : "";
    txtHint.text = isSecondTeam(game()) ? "You will wear their kit, and one of their starters will join you."
                                        : "You will wear their kit and carry their crest.";
}

void FavouriteClubScreen::btnCreate02Click() {
    confirmFavourite(game());
    moveTo(ScreenId::teamNameScreen);
}

}  // namespace boots
