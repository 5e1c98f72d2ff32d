/*
 * The first creation step, where the user sets name, foot and height. Foot and height go straight
 * into the profile, and showBuild then brings the texts and the figure up to date. Names stay in
 * their fields until "Next", when confirmProfile either accepts them and the screen moves on, or
 * refuses and the surname is marked. The ability table and the measuring post read the current
 * state on each paint, so they need no refresh.
 */
#include "start/create_player_screen.h"

#include <fmt/core.h>

#include "start/scenes.h"
#include "state/creation.h"

namespace boots {
namespace {

constexpr Rect kFigure{190, 112, 280, 464};
constexpr Rect kMeasure{142, 96, 26, 458};
constexpr Rect kForm{720, 92, 400, 452};

// Within the form.
constexpr Rect kGivenName{12, 12, 376, 64};
constexpr Rect kSurname{12, 84, 376, 64};
constexpr Rect kHint{16, 150, 368, 28};
constexpr Rect kHeight{12, 182, 232, 64};
constexpr Rect kFoot{252, 182, 136, 64};
constexpr Rect kGifts{12, 258, 376, 182};

constexpr std::string_view kWelcome = "You pick the team, and you play in it.";
constexpr std::string_view kSurnameHint = "Type a surname. It cannot be blank or 0.";

/// Each row is a trade that height decides.
constexpr std::array kShownAbilities{Ability::Speed,     Ability::Body,      Ability::Tackling,
                                     Ability::Technique, Ability::Dribbling, Ability::GKKeeping};

/// The abilities that the player would start with at his height.
void paintGifts(const Painter& painter, PlayerRecord player) {
    // `player` is passed by value, so the rule changes only this copy and the preview leaves the
    // user's record alone.
    applyHeightRule(player);
    painter.fill({0, 0, kGifts.w, kGifts.h}, kInk, kButtonRadius);
    painter.text("What your height gives you", Point{16, 22}, caption());
    for (int i = 0; i < static_cast<int>(kShownAbilities.size()); ++i) {
        const int value = player.abilities[kShownAbilities[i]];
        // Fills two columns row by row: i = 3 lands in row 1, column 1, at x 192 and y 86.
        const int row = i / 2;
        const Rect cell{10 + 182.0 * (i % 2), 40 + 46.0 * row, 174, 40};
        // Anything above 1 is highlighted, so the gains from a given height stand out from the
        // rest.
        const bool isStrong = value > 1;
        painter.fill(cell, isStrong ? kSecondRow : kNight, kChipRadius);
        painter.text(std::to_string(value), Point{cell.x + 20, cell.centre().y},
                     headline(28, isStrong ? kGold : kMist).centred());
        painter.text(arrAbility[kShownAbilities[i]], Point{cell.x + 40, cell.y + 14},
                     body(18, isStrong ? kWhite : kMist));
        paintAbilityBar(painter, {cell.x + 40, cell.y + 27, 124, 5}, value);
    }
}

/// A measuring post, with its arm resting at `crown` below its top.
void paintMeasure(const Painter& painter, double crown, std::string_view reading) {
    const Rect post{0, 0, kMeasure.w, kMeasure.h};
    // The outlines are made by filling a dark shape 3 units larger on every side first, so each
    // dark fill has to come before its light one.
    painter.fill(post.inset(-3), kInk, 8);
    painter.fill(post, kChalk, 5);
    // A mark every 10 units, with each fifth one longer: mark 5 sits at y 50 and is 17 wide, not
    // 9.
    for (int mark = 1; mark * 10 < post.h; ++mark)
        painter.fill({0, mark * 10.0, mark % 5 == 0 ? 17.0 : 9.0, 2}, kSlate);
    painter.fill({-25, post.h - 7, post.w + 50, 18}, kInk, 8);
    painter.fill({-22, post.h - 4, post.w + 44, 12}, kMist, 5);

    // The arm's lower edge is 2 above `crown`, and its outline closes that gap. At 250 long it
    // reaches x 392 on the stage, past the figure's middle at 330.
    const Rect arm{0, crown - 10, 250, 8};
    // Centred 18 units to the left of the post, so that the reading stays clear of the figure.
    const Rect slider = Rect::around({post.w - 44, arm.centre().y}, 100, 38);
    painter.fill(arm.inset(-3), kInk, 7);
    painter.fill(slider.inset(-3), kInk, 13);
    painter.fill(arm, kGold, 4);
    painter.fill(slider, kGold, 10);
    painter.text(reading, slider, strong(24, kInk).centred());
}

}  // namespace

// The field names are crossed: txtLName holds the given name and txtFName the surname. Members are
// initialised in the order the class declares them, so `form` must be declared before the fields
// built on it, and btnFoot before txtFoot.
CreatePlayerScreen::CreatePlayerScreen(ScreenContext& context)
    : CreationStep(context, 0, "Create your player"),
      animPlayerPic(add<StandingPlayer>("animPlayerPic", kFigure, profile(), userKit())),
      form(add<Panel>("", kForm)),
      txtLName(form.add<NameField>("txtLName", kGivenName, "Given name", unframed(profile().givenName),
                                   kLongestPersonName)),
      txtFName(form.add<NameField>("txtFName", kSurname, "Surname", unframed(profile().surname),
                                   kLongestPersonName)),
      btnFoot(form.add<Button>("btnFoot", kFoot)),
      txtFoot(btnFoot.add<Label>("txtFoot", {16, 27, 76, 28}, strong(24))),
      heightChooser(form.add<Chooser>("", kHeight, "Height",
                                      Chooser::Names{"btnPrevHeight", "btnHeight", "txtHeight"})),
      txtHint(form.add<Label>("txtHint", kHint, body(18).centred())) {
    btnFoot.add<Label>("", {16, 6, 76, 22}, caption(), "Foot");
    btnFoot.add<Picture>("", {96, 16, 28, 28}, icon("cycle", kMist));
    form.add<Drawing>("", kGifts, [this](const Painter& painter) { paintGifts(painter, game().user()); });
    add<Drawing>("", kMeasure, [this](const Painter& painter) {
        // Turns the top of the figure's box from stage to post coordinates: a box at y 112 gives a
        // crown of 16. The reading is the chooser's own text, so the two cannot differ.
        paintMeasure(painter, animPlayerPic.box.y - kMeasure.y, heightChooser.value.text);
    });
    // The foot label and the chooser have no value until this first call.
    showBuild();
    markSurname(false);

    // Typing in the surname field takes back an earlier refusal at once, without checking the new
    // text.
    txtFName.onChange = [this] { markSurname(false); };
    btnPrevFrame.onClick([this] { btnPrevFrame4Click(); });
    btnFoot.onClick([this] { btnFootClick(); });
    heightChooser.next.onClick([this] { btnHeightClick(); });
    heightChooser.previous.onPress([this] { btnPrevHeightClick(); });
    add<Button>("btnProfileNext", kPrimaryAction, primary("Next")).onClick([this] { btnProfileNextClick(); });
}

void CreatePlayerScreen::paint(const Painter& painter) const {
    paintStartScene(painter, StartScene::DressingRoom);
}

// Copies foot and height from the profile to the view. It has to follow every change to either, as
// the texts and the figure do not watch the profile.
void CreatePlayerScreen::showBuild() {
    txtFoot.text = profile().foot == Foot::Left ? "Left" : "Right";
    heightChooser.value.text = fmt::format("{}cm", profile().height);
    animPlayerPic.setBuild(profile());
}

// Sets all three signs of a refusal together, the field's mark, the hint's text and its colour, so
// they cannot disagree.
void CreatePlayerScreen::markSurname(bool refused) {
    txtFName.refused = refused;
    txtHint.text = refused ? kSurnameHint : kWelcome;
    txtHint.style.color = refused ? kCoral : kMist;
}

void CreatePlayerScreen::stepHeight(int step) {
    // The profile must change before showBuild, which reads the new height from it.
    profile().height = steppedHeight(profile().height, step);
    heightChooser.slide(step);
    showBuild();
}

void CreatePlayerScreen::btnFootClick() {
    profile().foot = otherFoot(profile().foot);
    showBuild();
}

void CreatePlayerScreen::btnProfileNextClick() {
    // The surname goes first, hence txtFName before txtLName. On a refusal the screen stays and
    // what was typed is kept in the fields.
    if (confirmProfile(game().user(), txtFName.text, txtLName.text)) {
        moveTo(ScreenId::favouriteClubScreen);
    } else {
        markSurname(true);
    }
}

}  // namespace boots
