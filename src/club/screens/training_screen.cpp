/*
 * Lays out the training page and keeps it in step with the game, whose rules and changes come from
 * club/training.h. A tap in the table or on a stepper goes through choose(), which sets numAbility
 * and has AbilityUpgradeOff() refresh the controls. An upgrade changes the game first, then
 * refreshes, then starts the arrow and the jump, which tick() winds down. Rewarded videos take a
 * separate path through advertEvent(), which offers the prize or grants it.
 */
#include "club/screens/training_screen.h"

#include <fmt/core.h>

#include "club/training.h"

namespace boots {
namespace {

// In the portrait.
constexpr Rect kFigure{80, 14, 160, 230};
constexpr Rect kOverall{8, 8, 64, 64};
constexpr Rect kPrizeButton{212, 8, 100, 64};

// In the level panel.
constexpr Rect kPointsHint{420, 8, 264, 64};
constexpr Rect kPointsBadge{696, 8, 64, 64};

constexpr Rect kLevelPanel{348, 88, 772, 80};
constexpr Rect kAbilityTable{348, 176, 772, 302};
constexpr Rect kDrill{348, 486, 452, 138};
constexpr Rect kNotice{812, 486, 308, 62};
constexpr Rect kUpgrade{812, 556, 308, 68};

constexpr double kArrowSpan = 120;
constexpr int kArrowFirstFrame = 3;
constexpr int kArrowLastFrame = 27;
constexpr int kMostPointsShown = 20;
constexpr Color kSpentName{0x666666};
constexpr const char* kPrizeReward = "Prize";

// Values past the ten entries take the last colour and negative ones the first, so no ability
// value can index out of range.
Color abilityColour(int value) {
    constexpr std::array kByValue{tfColor3, tfColor3, tfColor4, tfColor4, tfColor5,
                                  tfColor5, tfColor6, tfColor6, tfColor7, tfColor8};
    return kByValue[std::clamp<int>(value, 0, kByValue.size() - 1)];
}

/// The points are what the screen is about, so their badge is larger than a button's.
class PointsBadge : public CountBadge {
public:
    using CountBadge::CountBadge;

protected:
    void paint(const Painter& painter) const override {
        // The middle is moved to the origin, zoomed and moved back, so the badge grows by 1.8
        // about its own centre. Without the two moves the zoom would shift it as well.
        const Point middle = area().centre();
        CountBadge::paint(painter.translated(middle).zoomed(1.8).translated(-middle));
    }
};

void paintMedal(const Painter& painter, int look) {
    // The look counts from 1 and the constructor passes cap - kLowestAbilityCap + 1, so the number
    // in the picture's name comes out as the cap itself.
    painter.picture(Art(fmt::format("club/level-{}", kLowestAbilityCap + look - 1)), Rect{0, 0, 72, 72});
}

void paintNotice(const Painter& painter) {
    painter.picture(ballArt(), Point{24, kNotice.h / 2}, 1.6);
    painter.text("Counts when you have the ball or fight for it.", Rect{54, 0, kNotice.w - 54, kNotice.h},
                 body(20, kMist).wrapped());
}

/// An arrow that leaps out of a ring of sparks in the middle of the box.
void paintArrowUp(const Painter& painter, int frame) {
    constexpr int kSparks = 8;
    if (frame < kArrowFirstFrame || frame >= kArrowLastFrame) return;
    const Point middle{kArrowSpan / 2, kArrowSpan / 2};
    const double burst = progress(frame, kArrowFirstFrame, 14);
    for (int spark = 0; spark < kSparks; ++spark) {
        // The second wave is a quarter turn ahead, 2 of 8 steps, which spreads the sparks round a
        // circle. They fade late: halfway through the burst, 1 - 0.125 leaves 0.875 of their
        // strength.
        const Point way{wave(spark, kSparks), wave(spark + kSparks / 4.0, kSparks)};
        painter.faded(1 - burst * burst * burst)
            .picture(Art("results/sparkle"), middle + way * (8 + 44 * easeOut(burst)),
                     spark % 2 == 0 ? 0.7 : 0.45);
    }
    const Point tip = middle - Point{0, 20 + 40 * easeOut(progress(frame, kArrowFirstFrame, 18))};
    // The fade covers frames 21 to 27. The stretch starts at frame 2, one before the first that is
    // drawn, so it is already under way when the arrow appears.
    const Painter rising = painter.faded(1 - progress(frame, kArrowLastFrame - 6, 6))
                               .stretched(tip, overshoot(progress(frame, kArrowFirstFrame - 1, 6)));
    rising.picture(Art("club/arrow-up"), tip, 1.3);
    const Rect gain = Rect::around(tip + Point{46, 4}, 40, 32);
    rising.fill(gain, kInk, kChipRadius);
    rising.text("+1", gain, headline(28, kVolt).centred());
}

}  // namespace

// The cap is read once, for the table, the bar and the medal, and is not refreshed later. Spending
// points leaves it as it is, because it depends on numUpgradeLimit, while an upgrade raises only
// upgradePointUsed and the ability.
TrainingScreen::TrainingScreen(ScreenContext& context)
    : OwnPlayerPage(context, "Training", "club/training-ground", context.game.career.day),
      animPlayerPic(portrait.add<KitFigure>("animPlayerPic", kFigure, 0.84)),
      txtStamina(portrait.add<Label>("txtStamina", {228, kScenery.h, 78, 32}, headline(24).right())),
      txtDebug(portrait.add<Label>("txtDebug", {8, 220, 140, 20}, body(16))),
      btnAdvert(portrait.add<Button>("btnAdvert", kPrizeButton,
                                     ButtonLook{.icon = "video", .stacked = true, .textSize = 22})),
      levelPanel(add<Panel>("", kLevelPanel)),
      txtLvl(levelPanel.add<Label>("txtLvl", {96, 10, 300, 40}, headline(40))),
      pointsHint(levelPanel.add<Label>("", kPointsHint, strong(22).right())),
      animNotify(levelPanel.add<PointsBadge>("animNotify", kPointsBadge, kMostPointsShown)),
      table(
          add<AbilityTable>(kAbilityTable, abilityCap(career()), [this](Ability tapped) { choose(tapped); })),
      drill(add<Panel>("", kDrill, kInk)),
      txtAbilityName(drill.add<Label>("txtAbilityName", {92, 24, 200, 56}, headline(40))),
      txtAbilityTotal(drill.add<Label>("txtAbilityTotal", {296, 16, 64, 68}, headline(80).centred())),
      barShow(drill.add<Panel>("", {84, 92, 284, 36})
                  .add<CappedBar>("barShow", {10, 9, 264, 18}, abilityCap(career()))),
      animNotice(add<Drawing>("animNotice", kNotice, paintNotice)),
      noUpgrade(add<Button>("", kUpgrade)),
      btnAbilityUpgrade(add<Button>("btnAbilityUpgrade", kUpgrade, primary("Upgrade", "plus"))),
      confetti(add<Confetti>("", kStage, context.decoration)),
      animArrowUp(add<Clip>("animArrowUp", {0, 0, kArrowSpan, kArrowSpan}, paintArrowUp)) {
    const int cap = abilityCap(career());
    levelPanel.add<Clip>("animMaxLimit", {12, 4, 72, 72}, paintMedal, cap - kLowestAbilityCap + 1);
    levelPanel.add<Label>("", {96, 50, 300, 22}, body(18, kMist),
                          fmt::format("Each ability trains up to {}", cap));
    noUpgrade.enabled = false;
    btnAbilityUpgrade.onClick([this] { btnAbilityUpgradeClick(); });
    dressPortrait();
    addPositionChooser();
    addSteppers();
    enterInTurn({&portrait, &animPlayerPic, &levelPanel, &drill, &btnAbilityUpgrade});
    AbilityUpgradeOff();
}

void TrainingScreen::advertEvent(const AdEvent& event) {
    if (event.kind != AdKind::RewardedVideo) return;
    // A loaded video only makes the offer possible. Another event type pays out if it carries the
    // reward name that was handed to showRewardedVideo().
    if (event.type == AdEvent::Type::Received) {
        txtDebug.text = "Reward loaded.";
        offerPrize(true);
    } else if (event.rewardType == kPrizeReward) {
        onRewardReceived();
    }
}

void TrainingScreen::tick() {
    constexpr double kLeap = 18;
    cheer.tick();
    cheer.easeTo(0);
    const double left = cheer.value();
    // The height is 0 at both ends: as left falls from 1 to 0 the figure rises and lands again. At
    // 0.5 it stands 4 * 18 * 0.25 = 18 above its place, and the total is at 1.25 of its size.
    animPlayerPic.box.y = kFigure.y - 4 * kLeap * left * (1 - left);
    txtAbilityTotal.scale = 1 + 0.5 * left;
    // Waiting for both to end keeps the glad face that an upgrade sets; otherwise the next tick
    // would replace it.
    if (left == 0 && !animArrowUp.isPlaying())
        animPlayerPic.mood = isUserTired(game()) ? Mood::Sad : Mood::Calm;
}

void TrainingScreen::dressPortrait() {
    const PlayerRecord& user = game().user();
    animPlayerPic.setPlayer(userCode, user, userKit());
    animPlayerPic.breathes = true;
    Node& chip = portrait.add<Panel>("", kOverall, kInk);
    chip.add<Label>("txtShowB8", chip.area().inset(6), headline(48).centred(),
                    std::to_string(user.profile.overall));

    barstm.box.w = txtStamina.box.x - barstm.box.x;
    txtStamina.text = fmt::format("{}%", static_cast<int>(conditionOf(user)));
    txtDebug.show(context.build.developerControls);
    btnAdvert.nameText("txtAdvert").onClick([this] { context.ads.showRewardedVideo(kPrizeReward); });
    offerPrize(context.ads.isReady(AdKind::RewardedVideo));
}

void TrainingScreen::addPositionChooser() {
    auto& chooser =
        add<Chooser>("", kPositionBox, "Position", Chooser::Names{"btnPrevPos", "btnPos", "txtPos"});
    // The capture refers to the chooser's own label, not to the local variable, so the copy given
    // to onStep stays valid after this function returns, as long as the chooser lives.
    const auto showPosition = [this, &txtPos = chooser.value] {
        txtPos.text = positionCode(game().user().profile.position);
        txtPos.style.color = positionColor(game().user().profile.position);
    };
    chooser.onStep([this, showPosition](int step) {
        stepPosition(game(), step);
        showPosition();
    });
    showPosition();
}

void TrainingScreen::addSteppers() {
    constexpr Rect kKey{8, 8, 64, 122};
    drill.add<Button>("btnAbilityPrev", kKey, ButtonLook{.icon = "back"}).onClick([this] {
        choose(cycled(numAbility, -1, kAbilityCount));
    });
    drill.add<Button>("btnAbilityNext", kKey.moved({372, 0}), ButtonLook{.icon = "next"}).onClick([this] {
        choose(cycled(numAbility, +1, kAbilityCount));
    });
    drill.add<Node>("btnAbilityName", txtAbilityName.box).onClick([this] { AbilityUpgradeOff(); });
}

void TrainingScreen::choose(Ability ability) {
    numAbility = ability;
    AbilityUpgradeOff();
}

// Brings the controls into line with the selected ability and the points left. It changes nothing
// in the game, and must run after each change of numAbility or of the points.
void TrainingScreen::AbilityUpgradeOff() {
    const bool allowed = mayUpgrade(game(), numAbility);
    const int pointsLeft = career().trainingPointsLeft();
    btnAbilityUpgrade.show(allowed);
    noUpgrade.show(!allowed);
    noUpgrade.look.text = pointsLeft > 0 ? "At this level's limit" : "No points left";
    animNotify.setCount(pointsLeft);
    pointsHint.text = pointsLeft > 0 ? "Points to spend" : "Play matches to earn points";
    // Without points the hint moves 64 to the right, its right edge going from 684 to 748, into
    // the place of the badge.
    pointsHint.box = kPointsHint.moved({pointsLeft > 0 ? 0 : kPointsBadge.w, 0});
    txtLvl.text = levelText(career());

    const int value = game().user().abilities[numAbility];
    txtAbilityName.text = arrAbility[numAbility];
    txtAbilityName.style.color = allowed ? kWhite : kSpentName;
    txtAbilityTotal.text = std::to_string(value);
    txtAbilityTotal.style.color = abilityColour(value);
    barShow.frame = value;
    // Relies on the order of the Ability enumerators: one inserted between Body and Tackling would
    // get the notice too.
    animNotice.show(numAbility >= Ability::Body && numAbility <= Ability::Tackling);
    table.AbilityDisp(game(), numAbility);
}

void TrainingScreen::btnAbilityUpgradeClick() {
    if (!upgradeAbility(game(), numAbility)) return;
    // The refresh comes first because it gives barShow.frame the new value, which the test for
    // confetti below compares with the cap.
    AbilityUpgradeOff();
    barShow.flash();
    animArrowUp.box = Rect::around(table.celebrate(numAbility), kArrowSpan, kArrowSpan);
    animArrowUp.play(kArrowFirstFrame, kArrowLastFrame);
    cheer.jumpTo(1);
    animPlayerPic.mood = Mood::Glad;
    if (barShow.frame == abilityCap(career())) confetti.burst(txtAbilityTotal.stageBox().centre(), userKit());
}

void TrainingScreen::offerPrize(bool videoReady) {
    btnAdvert.look.text = fmt::format("{:g}%+{}%", conditionOf(game().user()), kPrizeCondition);
    btnAdvert.show(videoReady && wantsPrize(game()));
}

void TrainingScreen::onRewardReceived() {
    grantPrize(game());
    txtDebug.text = "Reward given.";
    btnAdvert.hide();
    txtStamina.text = fmt::format("{}%+{}%", static_cast<int>(conditionOf(game().user()) - kPrizeCondition),
                                  kPrizeCondition);
    showCondition();
}

}  // namespace boots
