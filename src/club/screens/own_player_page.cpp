/*
 * Lays out the header, the portrait and the name fields once, in the constructor, from the game as
 * it stands when the screen opens. A derived screen hangs its own nodes on `portrait` and can call
 * showCondition() again after a change. What the user types stays in the fields until the way back
 * passes it to storeNames().
 */
#include "club/screens/own_player_page.h"

#include "club/profile.h"
#include "club/training.h"

namespace boots {
namespace {

constexpr Rect kPortrait{16, 88, 320, 276};
constexpr Rect kClubName{348, 16, 360, 64};
constexpr Rect kGivenName{16, 372, 320, 64};
constexpr Rect kSurname{16, 444, 320, 64};
constexpr Rect kDayTally{720, 16, 104, 64};
constexpr Rect kPointsTally{832, 16, 168, 64};
constexpr Rect kQuit{1008, 16, 112, 64};
constexpr Rect kUserStar{8, 245, 30, 30};
constexpr int kGameDataFrame = 2;  ///< of the logo: the game starts afresh, the advertising service does not

void paintUserStar(const Painter& painter, int look) {
    painter.picture(look == 1 ? starArt() : Art("line-up/star-tired"), Point{kUserStar.w, kUserStar.h} / 2);
}

}  // namespace

OwnPlayerPage::OwnPlayerPage(ScreenContext& context, std::string title, std::string_view scenery,
                             int dayShown)
    : Screen(context),
      portrait(add<Drawing>("", kPortrait,
                            [this, art = Art(std::string(scenery))](const Painter& painter) {
                                painter.fill({0, kScenery.h, kPortrait.w, kPortrait.h - kScenery.h}, kInk,
                                             Rounding::bottom(kPanelRadius));
                                // The art is kept by the drawing, but the kit is looked up at each
                                // painting, so a new club colour shows without building the
                                // portrait again.
                                painter.picture(inKit(art, userKit()), kScenery);
                            })),
      barstm(portrait.add<Gauge>("barstm", {46, 255, 258, 10})),
      iconUserStar(portrait.add<Clip>("iconUserStar", kUserStar, paintUserStar)),
      txtAtmName(
          add<NameField>("txtAtmName", kClubName, "Club", game().atm().teamInfo.teamName, kLongestClubName)),
      txtAplyName2(add<NameField>("txtAplyName2", kGivenName, "Given name",
                                  unframed(game().user().profile.givenName), kLongestPersonName)),
      txtAplyName(add<NameField>("txtAplyName", kSurname, "Surname", unframed(game().user().profile.surname),
                                 kLongestPersonName)) {
    addBackButton("btnToMenu2", std::move(title)).onClick([this] { btnToMenu2Click(); });
    add<Button>("btnQuit", kQuit, ButtonLook{.text = "Quit", .icon = "close"}).onClick([this] {
        btnToQuitClick();
    });
    // Judged afresh on every change, so the mark goes as soon as the surname is acceptable again.
    txtAplyName.onChange = [this] { txtAplyName.refused = !acceptedSurname(txtAplyName.text); };
    addTallies(dayShown);
    showCondition();
}

// Sets gauge and star together, so that they tell of the same moment. Frame 1 is the fresh star
// and 2 the tired one, as paintUserStar() reads them.
void OwnPlayerPage::showCondition() {
    barstm.setPercent(conditionOf(game().user()));
    iconUserStar.frame = isUserTired(game()) ? 2 : 1;
}

// The numbers are written into the labels once and do not follow the game afterwards. The caller
// counts the day from 1: the profile passes `career.day + 1`, so day 0 reads 1.
void OwnPlayerPage::addTallies(int dayShown) {
    const auto addTally = [this](const char* tallyName, const Rect& place, const char* title, int number) {
        Node& panel = add<Panel>("", place);
        panel.add<Label>("", {8, 8, place.w - 16, 20}, caption().centred(), title);
        panel.add<Label>(tallyName, {8, 27, place.w - 16, 32}, headline(32).centred(),
                         std::to_string(number));
    };
    addTally("txtDay", kDayTally, "Day", dayShown);
    addTally("txtManagerPoint", kPointsTally, "Manager points", totalManagerPoints(game()));
}

void OwnPlayerPage::btnToMenu2Click() {
    // The order is club, surname, given name, which is not the order on the screen. The three
    // texts have one type, so a swap would still compile.
    storeNames(game(), {txtAtmName.text, txtAplyName.text, txtAplyName2.text});
    moveTo(ScreenId::hubScreen);
}

void OwnPlayerPage::btnToQuitClick() {
    context.ads.showInterstitial();
    // Set before the move, so that the flag already stands when the logo screen takes over.
    game().isQuitting = true;
    moveTo(ScreenId::logoScreen, kGameDataFrame);
}

}  // namespace boots
