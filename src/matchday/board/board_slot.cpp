/*
 * Shows one lineup slot in one of two looks, a starter's bust above a plate or a row of the bench.
 * The slot number settles the look in the constructor, through layout() and addButton().
 * showPlayer() then takes what is needed from the game into the labels, the gauge and a few
 * fields, and the paint methods draw from those fields, so a change of player or kit shows only
 * after another showPlayer().
 */
#include "matchday/board/board_slot.h"

#include <fmt/core.h>

#include "widgets/figures.h"

namespace boots {

// Where the parts of a slot go, with one constant set for each look. The boxes have to fit the
// painted ground: a starter's gauge ends at y 87, inside the plate that ends at 92, and the name
// starts below it at 93.
struct BoardSlot::Layout {
    Rect position;
    Rect rating;
    double ratingSize;
    Rect gauge;
    Rect name;
    Align nameAlign;
    Point star;
};

namespace {

constexpr Color kOutOfPlace{0x666666};
constexpr Color kPortraitGround{0x8E9CDC};
constexpr double kTiredBelow = 50;
constexpr int kPressFrames = 6;

constexpr Rect kStarterFrame{0, -4, 96, 122};
constexpr Rect kPlate{6, 54, 84, 38};
constexpr Rect kArrows{72, 4, 28, 50};
constexpr Rect kBenchRow{6, 2, 148, 74};
constexpr Point kPortrait{33, 52};

/// Frame 1 none, 2 defend, 3 attack, 4 both.
void paintArrows(const Painter& painter, int frame) {
    // A single arrow sits in the middle at y 26 and is drawn larger; two shrink to size 1 and move
    // to 12 and 36 to make room for each other.
    const bool both = frame == 4;
    if (frame >= 3) paintRunArrow(painter, {14, both ? 12.0 : 26.0}, RunArrow::Attack, both ? 1 : 1.15);
    if (frame % 2 == 0) paintRunArrow(painter, {14, both ? 36.0 : 26.0}, RunArrow::Defend, both ? 1 : 1.15);
}

/// A frame that closes in on the pressed starter.
void paintPressMark(const Painter& painter, int frame) {
    // Frame 1 is the state of rest and draws nothing, which is how showPressed(false) clears the
    // mark.
    if (frame == 1) return;
    const double closed = easeOut(progress(frame, 1, kPressFrames - 1));
    // The negative inset starts the outline up to 10 outside the frame and brings it in as
    // `closed` nears 1, while the colour fades in.
    painter.outline(kStarterFrame.inset(-10 * (1 - closed)), kSky.faded(closed), 2.5, kButtonRadius);
}

void paintUserStar(const Painter& painter, int frame) {
    painter.picture(frame == 1 ? starArt() : Art("line-up/star-tired"), Point{16, 16});
}

}  // namespace

void paintRunArrow(const Painter& painter, Point centre, RunArrow arrow, double size) {
    const bool attack = arrow == RunArrow::Attack;
    // Both arrows are the same picture in different colours, turned half round for defence.
    painter.picture(arrowArt(attack ? kAmber : kSky), centre, size, {.degrees = attack ? 0.0 : 180.0});
}

// `slot` has to be declared ahead of btnPly and the labels, because addButton() and layout() read
// it while the members are being initialised. btnPly in turn has to come before the parts that are
// added to it.
BoardSlot::BoardSlot(int slot)
    : Gliding("", isStarter(slot) ? kStarterSlot : kBenchSlot),
      slot(slot),
      btnPly(addButton()),
      txtPlyPos(btnPly.add<Label>("txtPlyPos", layout().position, headline(22))),
      txtPlyAby(btnPly.add<Label>("txtPlyAby", layout().rating, headline(layout().ratingSize).right())),
      barstm(btnPly.add<Gauge>("barstm", layout().gauge)),
      txtName(
          add<Label>(fmt::format("txtName{}", slot), layout().name, strong(20).aligned(layout().nameAlign))),
      iconUserStar(add<Clip>("iconUserStar", Rect::around(layout().star, 32, 32), paintUserStar)) {
    // Only starters get the press mark and the arrows, so pressedArrow and arow are not set for a
    // bench slot.
    if (!isStarter(slot)) return;
    pressedArrow = &btnPly.add<Clip>("pressedArrow", area(), paintPressMark);
    arow = &btnPly.add<Clip>("arow", kArrows, paintArrows);
}

// Fills the slot from the squad's entry for it and has to be called again when the line-up, the
// kit or the substitutions change. The player is looked up even for emptyCode, which therefore
// needs an entry in `ply` too; the slot is hidden only at the end.
void BoardSlot::showPlayer(const Game& game, BoardTime time) {
    code = game.atm().squad[slot];
    kit = game.matchDay.jersey[Side::A];
    takenOff = isTakenOff(game.matchDay.substitutions, slot);
    const PlayerRecord& player = game.ply[code];
    const PlayerProfile& profile = player.profile;

    txtName.text = unframed(profile.surname);
    txtPlyPos.text = positionCode(profile.position);
    txtPlyPos.style.color = isOutOfPlace(player, slot) ? kOutOfPlace : positionColor(profile.position);
    txtPlyAby.text = std::to_string(profile.overall);
    txtPlyAby.style.color = standsOut(player, game.atm()) ? tfColor5 : ratingColourLadder(profile.overall);
    // During a match the gauge shows the match stamina, but the star below goes by conditionOf()
    // at any time, so the two can differ.
    barstm.setPercent(time == BoardTime::InMatch ? player.matchStats.matchStamina : conditionOf(player));
    iconUserStar.stopAt(conditionOf(player) < kTiredBelow ? 2 : 1);
    iconUserStar.show(code == userCode);
    // A player taken off stays visible, but his slot is disabled.
    enabled = !takenOff;
    show(code != emptyCode);
}

void BoardSlot::showArrows(ArrowPair arrows) {
    // The two flags add up to the frame that paintArrows() expects: attack alone gives 1 + 2 = 3,
    // both give 4. Call it for starters only, since it uses arow.
    arow->stopAt(1 + (arrows.defend ? 1 : 0) + (arrows.attack ? 2 : 0));
}

void BoardSlot::showPressed(bool pressed) {
    // Also for starters only, as it uses pressedArrow.
    pressedArrow->play(1, pressed ? kPressFrames : 1);
}

const BoardSlot::Layout& BoardSlot::layout() const {
    static constexpr Layout kOfStarter{.position = {15, 59, 28, 22},
                                       .rating = {45, 57, 36, 25},
                                       .ratingSize = 28,
                                       .gauge = {15, 83, 66, 4},
                                       .name = {4, 93, 88, 22},
                                       .nameAlign = Align::Centre,
                                       .star = {16, 22}};
    static constexpr Layout kOfBench{.position = {60, 36, 36, 22},
                                     .rating = {100, 30, 44, 28},
                                     .ratingSize = 32,
                                     .gauge = {60, 62, 84, 5},
                                     .name = {16, 8, 128, 22},
                                     .nameAlign = Align::Left,
                                     .star = {16, 62}};
    return isStarter(slot) ? kOfStarter : kOfBench;
}

Node& BoardSlot::addButton() {
    const auto painting = isStarter(slot) ? &BoardSlot::paintStarter : &BoardSlot::paintBenchRow;
    // The painter holds `this`, so the slot must stay at its address. It reads the fields at each
    // painting, so new values need no new button.
    return add<Drawing>(fmt::format("btnPly{}", slot), area(),
                        [this, painting](const Painter& painter) { (this->*painting)(painter); });
}

void BoardSlot::paintStarter(const Painter& painter) const {
    if (highlight) {
        painter.fill(kStarterFrame, highlight->faded(0.25), kButtonRadius);
        painter.outline(kStarterFrame, *highlight, 2.5, kButtonRadius);
    }
    // The plate is painted after the bust and covers whatever of it reaches below the plate's top
    // edge.
    paintBust(painter, {kPlate.centre().x, kPlate.y}, kit, code);
    painter.fill(kPlate, kInk, 10);
}

void BoardSlot::paintBenchRow(const Painter& painter) const {
    painter.fill(kBenchRow, kInk, 12);
    if (highlight) painter.outline(kBenchRow, *highlight, 2.5, 12);
    // A player taken off loses his portrait to a swap icon on a coral disc.
    painter.disc(kPortrait, 19, takenOff ? kCoral : kPortraitGround);
    if (takenOff) {
        painter.picture(icon("swap", kInk), kPortrait, 0.85);
    } else {
        painter.picture(headArt(code), kPortrait - Point{0, 15}, 0.44);
    }
}

}  // namespace boots
