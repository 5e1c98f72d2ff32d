/*
 * Shows the user's career and lets him step through his kit, position, foot, height and graphics
 * setting. A click on one of these controls takes one path: the change is made in the Game, then
 * refresh() copies the state into the crest and the four cyclers. The figure and the swatches need
 * no copying, since they read the Game as they are painted. The stadium and the honours are
 * written once, when the screen is built.
 */
#include "club/screens/profile_screen.h"

#include <fmt/core.h>

#include "club/profile.h"
#include "club/training.h"
#include "data/leagues.h"
#include "widgets/links.h"

namespace boots {
namespace {

constexpr Rect kColourPanel{348, 88, 360, 276};
constexpr Rect kStadium{348, 372, 360, 64};
constexpr Rect kFoot{348, 444, 360, 64};
constexpr Rect kHeight{348, 516, 360, 64};
constexpr Rect kHonours{720, 88, 400, 276};
constexpr Rect kShelf{12, 12, 376, 132};
constexpr Rect kGraphics{720, 372, 400, 64};
constexpr Rect kFirstLink{720, 444, 196, 64};
constexpr Rect kSaveNote{348, 588, 772, 36};

struct Link {
    const char* button;
    const char* text;
    const char* icon;
    void (*click)(ScreenContext&);
};

// The order here is the place on the screen, left to right and then down, as addLinks() counts it.
constexpr std::array<Link, 4> kLinks{{{"btnApp3", "Other edition", "store", btnApp3Click},
                                      {"btnApp2", "Trial edition", "play", btnApp2Click},
                                      {"btnApp1", "More games", "star", btnApp1Click},
                                      {"btnWriteComments", "Say hello", "heart", btnWriteCommentsClick}}};

/// A line of the honours: a title and a value, each a control.
struct Honour {
    const char* titleName;
    const char* title;
    const char* valueName;
    std::string value;
};

// The order fills a grid of two by two, left to right. Both modes use the same control names, so
// only titles and values differ. `cupHonour` is read in two ways: 2 gives "R.3" in challenge mode
// and "2 x" otherwise. Cup round and week are shown one higher than they are stored, so a stored 0
// reads 1.
std::array<Honour, 4> honoursOf(const CareerState& career) {
    const CupMode& cup = career.cupMode;
    const Honour round{"", "Cup round", "txtCupHistory2", std::to_string(cup.cupRound + 1)};
    if (career.challengeMode) {
        return {{{"textLegHistory", "Total clubs", "txtLegHistory", std::to_string(maxTm)},
                 {"textCupHistory", "Cup Level", "txtCupHistory", fmt::format("R.{}", cup.cupHonour + 1)},
                 {"textWeek", "Week:", "txtWeek", std::to_string(career.week + 1)},
                 round}};
    }
    return {{{"textLegHistory", "League champ", "txtLegHistory",
              fmt::format("{} x", career.clubRecord.leagueTitles)},
             {"textCupHistory", "Cup champ", "txtCupHistory", fmt::format("{} x", cup.cupHonour)},
             {"textWeek", "League:", "txtWeek", std::string(textlegDiv(career.legDivision))},
             round}};
}

/// A trophy on the shelf, in shadow until it has been won.
void addTrophy(Node& shelf, double left, const Art& art, const char* countName, int count) {
    // A count of 0 dims the picture to 0.3 and turns the figure from gold to mist, but "x0" still
    // stands beside it.
    shelf.add<Picture>("", {left, 12, 104, 108}, art).opacity = count > 0 ? 1 : 0.3;
    shelf.add<Label>(countName, {left + 104, 68, 60, 44}, strong(32, count > 0 ? kGold : kMist),
                     fmt::format("x{}", count));
}

void paintShelf(const Painter& painter) {
    painter.gradient({0, 0, kShelf.w, kShelf.h}, kInk, kRaised, 10);
    painter.fill({0, kShelf.h - 12, kShelf.w, 12}, {0xD9904E}, Rounding::bottom(6));
}

}  // namespace

ProfileScreen::ProfileScreen(ScreenContext& context)
    : OwnPlayerPage(context, "Profile", "club/dressing-room", context.game.career.day + 1),
      animUserBody(portrait.add<Drawing>("animUserBody", kScenery,
                                         [this](const Painter& painter) { paintUser(painter); })),
      colourPanel(add<Drawing>("", kColourPanel, [this](const Painter& painter) { paintColours(painter); })),
      icnCrest(colourPanel.add<Crest>("icnCrest", Rect::around({180, 136}, 156, 156))),
      btnPos(add<Cycler>("btnPos", kPositionBox, "txtPos", "Position")),
      btnUserFoot(add<Cycler>("btnUserFoot", kFoot, "txtUserFoot", "Preferred foot")),
      btnUserBody(add<Cycler>("btnUserBody", kHeight, "txtUserBody", "Height")),
      btnLowRes(add<Cycler>("btnLowRes", kGraphics, "txtResolution", "Match graphics")) {
    // Comes before refresh(), which then shows the profile as snapBuild() leaves it.
    snapBuild(game());
    wire(btnPos, [](Game& game) { stepPosition(game, +1); });
    wire(btnUserFoot, switchFoot);
    wire(btnUserBody, stepHeight);
    wire(btnLowRes, [](Game& game) { game.settings.isHighQuality = !game.settings.isHighQuality; });
    addColourPanel();
    addStadium();
    addHonours();
    addLinks();
    add<Label>("", kSaveNote, body(18, kMist).right(), "Your career is saved after every match.");
    enterInTurn({&portrait, &animUserBody, &colourPanel, &btnUserFoot, &btnUserBody, &btnLowRes});
    // The cyclers were added with a title but no value; this gives them their first texts.
    refresh();
}

void ProfileScreen::addColourPanel() {
    // The second key is this one moved by 272, from 12 to 284. It ends at 348 and so leaves 12 on
    // the right of the panel, which is 360 wide. Both keys have their middle at 136, level with
    // the crest.
    constexpr Rect kKey{12, 92, 64, 88};
    wire(colourPanel.add<Button>("btnPrevColor", kKey, ButtonLook{.icon = "back"}),
         [](Game& game) { stepKit(game, -1); });
    wire(colourPanel.add<Button>("btnNextColor", kKey.moved({272, 0}), ButtonLook{.icon = "next"}),
         [](Game& game) { stepKit(game, +1); });
}

void ProfileScreen::addStadium() {
    Node& panel = add<Panel>("", kStadium);
    panel.add<Label>("", {18, 8, 260, 20}, caption(), "Stadium");
    panel.add<Label>("txtStadium", {18, 28, 280, 30}, strong(24), stadiumText(game().atm().teamInfo));
    panel.add<Picture>("", {302, 8, 48, 48}, Art("keepsakes/floodlight"));
}

void ProfileScreen::addHonours() {
    Node& panel = add<Panel>("", kHonours).enter(5);
    Node& shelf = panel.add<Drawing>("", kShelf, paintShelf);
    if (career().challengeMode) {
        // Pictures 100 wide at 30, 138 and 246 end at 346, which leaves 30 at both ends of the
        // shelf's 376.
        double left = 30;
        for (const char* keepsake : {"keepsakes/boots", "keepsakes/stopwatch", "keepsakes/clipboard"}) {
            shelf.add<Picture>("", {left, 26, 100, 100}, inKit(Art(keepsake), userKit()));
            left += 108;
        }
    } else {
        Node& animWinner = shelf.add<Node>("animWinner", shelf.area());
        addTrophy(animWinner, 20, inKit(Art("results/league-title"), userKit()), "txtLegWins",
                  career().clubRecord.leagueTitles);
        addTrophy(animWinner, 204, inKit(Art("results/cup-won"), userKit()), "txtCupWins",
                  career().cupMode.cupHonour);
    }

    int place = 0;
    for (const Honour& honour : honoursOf(career())) {
        // Places 0 to 3 fall at (24, 156), (212, 156), (24, 214) and (212, 214). There are only
        // two rows: a fifth honour would land on top of the third.
        const Point corner{24.0 + place % 2 * 188, place < 2 ? 156.0 : 214.0};
        panel.add<Label>(honour.titleName, Rect{0, 0, 164, 20}.moved(corner), caption().centred(),
                         honour.title);
        panel.add<Label>(honour.valueName, Rect{0, 19, 164, 32}.moved(corner), strong(26).centred(),
                         honour.value);
        ++place;
    }
}

void ProfileScreen::addLinks() {
    int place = 0;
    for (const Link& link : kLinks) {
        // Place 3 moves by 204 and 72, to (924, 516), which leaves a gap of 8 to the links beside
        // and above it.
        const Rect key = kFirstLink.moved({place % 2 * 204.0, place < 2 ? 0 : 72.0});
        add<Button>(link.button, key, ButtonLook{.text = link.text, .icon = link.icon, .textSize = 24})
            .onClick([this, click = link.click] { click(context); })
            .enter(7);
        ++place;
    }
}

// `change` is copied into the handler, because the click comes long after this call has returned.
// It runs before refresh(), or the controls would show the state from before the click.
void ProfileScreen::wire(Node& button, const std::function<void(Game&)>& change) {
    button.onClick([this, change] {
        change(game());
        refresh();
    });
}

// Takes its values from the Game and not from the click, so it can follow a change by whichever
// control. The graphics text runs against the setting: high quality on reads "Fix freezing (Off)".
void ProfileScreen::refresh() {
    const PlayerProfile& profile = game().user().profile;
    icnCrest.setKit(userKit());
    btnPos.value.text = positionCode(profile.position);
    btnUserFoot.value.text = profile.foot == Foot::Left ? "Left foot" : "Right foot";
    btnUserBody.value.text = heightWord(profile.height);
    btnLowRes.value.text = game().settings.isHighQuality ? "Fix freezing (Off)" : "Fix freezing (On)";
}

/// His feet stay on the floor and his breadth stays the same, whatever his height.
void ProfileScreen::paintUser(const Painter& painter) const {
    constexpr Point kFeet{160, 226};
    constexpr double kBreadth = 0.85;
    const PlayerProfile& profile = game().user().profile;
    // A height of 170 gives (170 - 50) / 150 = 0.8. The figure then starts 176 above the feet, at
    // y 50, and its width factor is 0.85 / 0.8 = 1.0625, which the scale of 0.8 brings back to
    // 0.85. The height must be above 50, since `tallness` is also a divisor.
    const double tallness = (profile.height - 50) / 150.0;
    paintFigure(painter, kFeet - Point{0, 220 * tallness}, userKit(), userCode, tallness,
                {.mirrored = profile.foot == Foot::Left, .widthFactor = kBreadth / tallness});
}

void ProfileScreen::paintColours(const Painter& painter) const {
    paintPanel(painter, colourPanel.area());
    painter.text("Club colour", Point{180, 24}, caption().centred());
    painter.disc(icnCrest.box.centre(), 92, kInk.faded(0.55));
    // Discs are laid from the largest to the smallest, each leaving a rim of the one before. The
    // user's kit gets a sky ring from radius 13 to 10.5, then ink down to 8; the others have only
    // a raised rim from 9.5 to 8. In another order the larger disc would cover the shirt colour.
    for (int kit = 0; kit < kKitCount; ++kit) {
        const Point swatch{31.5 + kit * 27, 250};
        painter.disc(swatch, kit == userKit() ? 13 : 9.5, kit == userKit() ? kSky : kRaised);
        if (kit == userKit()) painter.disc(swatch, 10.5, kInk);
        painter.disc(swatch, 8, kKitColors[kit].shirt);
    }
}

}  // namespace boots
