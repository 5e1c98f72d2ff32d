/*
 * Owns the shoot-out, advances it by one step per tick and copies its state into the widgets. Each
 * tick moves the engine first, then the pitch, then the lists of takers, so all of them show the
 * same moment. When the engine reports the end for the first time, the score is stored in the
 * match outcome and the hidden plate and button appear. The engine draws from the game's random
 * source, the pitch and confetti from a separate decorative one.
 */
#include "matchday/view/shootout_board.h"

#include <fmt/core.h>

#include "widgets/badges.h"
#include "widgets/figures.h"

namespace boots {
namespace {

constexpr PerSide<Rect> kTakers{{{{16, 364, 340, 260}, {780, 364, 340, 260}}}};
constexpr Rect kTakersHeader{0, 0, 340, 60};
constexpr double kLinePitch = 38;
constexpr double kMarkerRadius = 14;
constexpr Rect kResultPlate{408, 58, 320, 82};
constexpr Rect kCupRound{932, 16, 188, 68};
constexpr Rect kFinish{368, 556, 400, 68};
constexpr int kPopTicks = 8;

Color lineColor(KickState state) {
    if (state == KickState::Scored) return {0x00FF00};
    return state == KickState::Missed ? Color{0x999999} : kWhite;
}

// `frame` is a `KickState` as a number, which `showKicks()` writes into the marker. The shapes are
// centred on (14, 14), the middle of the 28 by 28 box that `addTakers()` gives it.
void paintMarker(const Painter& painter, int frame) {
    constexpr Point kMiddle{kMarkerRadius, kMarkerRadius};
    switch (static_cast<KickState>(frame)) {
        case KickState::NotTaken: painter.ring(kMiddle, kMarkerRadius - 3, kRaised, 2); break;
        case KickState::BeingTaken:
            painter.disc(kMiddle, kMarkerRadius, kSky);
            painter.picture(ballArt(), kMiddle, 1.1);
            break;
        case KickState::Scored:
            painter.disc(kMiddle, kMarkerRadius, kGood);
            painter.picture(icon("tick", kInk), kMiddle, 0.75);
            break;
        case KickState::Missed:
            painter.disc(kMiddle, kMarkerRadius, kCoral);
            painter.picture(icon("close", kInk), kMiddle, 0.7);
            break;
    }
}

// The first player of the squad stands in goal.
PerSide<ShootoutPitch::Team> teamsOf(const Game& game) {
    PerSide<ShootoutPitch::Team> teams;
    for (const Side side : kSides) teams[side] = {game.matchDay.jersey[side], game.club(side).squad[0]};
    return teams;
}

}  // namespace

// Members are initialised in the order of their declaration, and some rely on it: the pitch reads
// `shootout` at once to stage the first kick, and the winner's label is added to `resultPlate`.
// Keep those declarations in this order.
ShootoutBoard::ShootoutBoard(std::string name, const Rect& box, Game& game, Audio& audio, Random& decoration)
    : Node(std::move(name), box),
      shootout(game.atm(), game.btm(), game.ply, game.random),
      audio(audio),
      matchDay(game.matchDay),
      pitch(add<ShootoutPitch>("", area(), shootout, teamsOf(game), decoration)),
      confetti(add<Confetti>("", area(), decoration)),
      resultPlate(add<Panel>("", kResultPlate)),
      txtPenalityWinner(
          resultPlate.add<Label>("txtPenalityWinner", resultPlate.area(), headline(80, kInk).centred())),
      btnPenFinish(add<Button>("btnPenFinish", kFinish, primary("End Match"))) {
    resultPlate.hide();
    btnPenFinish.hide();
    for (const Side side : kSides) addTakers(side, game);

    addCupRound(game.career);
    showKicks();
}

void ShootoutBoard::addCupRound(const CareerState& career) {
    auto& plate = add<Panel>("", kCupRound, kInk);
    plate.add<MatchBadge>("icnCup1", {8, 8, 52, 52}, career);
    plate.add<Label>("", {72, 8, 108, 30}, headline(28), "Shoot-out");
    plate.add<Label>("", {72, 38, 56, 20}, strong(18, kMist), "Round");
    plate.add<Label>("txtCup", {130, 38, 50, 20}, strong(18, kMist),
                     std::to_string(career.cupMode.cupRound + 1));
}

// Builds one side's panel and records its labels and markers in `txtPen` and `lines`.
// `showKicks()` follows these pointers without a check, so both sides must be added before it
// runs.
void ShootoutBoard::addTakers(Side side, const Game& game) {
    const char letter = side == Side::A ? 'A' : 'B';
    auto& panel = add<Panel>("", kTakers[side], kInk);
    panel.enter();
    panel.add<Drawing>("", kTakersHeader,
                       [shirt = kKitColors[game.matchDay.jersey[side]].shirt](const Painter& painter) {
                           painter.fill(kTakersHeader, kPanel, Rounding::top(kPanelRadius));
                           painter.fill({0, kTakersHeader.h - 4, kTakersHeader.w, 4}, shirt);
                       });
    panel.add<Crest>("", {8, 6, 46, 46}, game.matchDay.jersey[side]);
    panel.add<Label>(side == Side::A ? "txtAtmName2" : "txtBtmName2", {62, 8, 216, 42}, headline(28),
                     game.club(side).teamInfo.teamName);
    txtPen[side] = &panel.add<Label>(fmt::format("txtPen{}", letter), {286, 6, 42, 46}, digits(36).centred());

    for (int round = 0; round < PenaltyShootout::kKicksASide; ++round) {
        // Lines start 24 below the header: the first is centred at 60 + 24 = 84, the second at
        // 122.
        const double middle = kTakersHeader.h + 24 + round * kLinePitch;
        // The sides alternate, as the kicks do: side A's first line is 0, side B's first is 1,
        // side A's second is 2. `showKicks()` pairs line i with kick i, so this order must match
        // that of `shootout.kicks()`.
        lines[2 * round + static_cast<int>(side)] = {
            &panel.add<Label>(fmt::format("txtPen{}{}", letter, round + 1), {62, middle - 16, 266, 32},
                              strong(22)),
            &panel.add<Clip>(fmt::format("iconPen{}{}", letter, round + 1),
                             Rect::around({31, middle}, 2 * kMarkerRadius, 2 * kMarkerRadius), paintMarker)};
    }
}

void ShootoutBoard::tick() {
    // Read before the engine moves, so that `showResult()` runs only on the tick in which the
    // shoot-out ends.
    const bool wasOver = shootout.isOver();
    if (shootout.tick()) audio.playEffect(Sound::sndGoal);
    // Must be called once per tick, also after the end, because the pitch counts its own time and
    // still has the last kick to play out.
    pitch.follow();
    showKicks();
    if (shootout.isOver() && !wasOver) showResult();
    // Starting one tick early gives the plate 1/8 of its progress on the tick it appears, not 0.
    // Until then it is hidden and its scale does not matter.
    resultPlate.scale = overshoot(progress(age, endedAt - 1, kPopTicks));
}

void ShootoutBoard::showKicks() {
    frame = shootout.currentFrame();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PenaltyKick& kick = shootout.kicks()[i];
        lines[i].text->text = shootout.kickerLine(kick);
        lines[i].text->style.color = lineColor(kick.state);
        lines[i].marker->frame = static_cast<int>(kick.state);
        lines[i].marker->scale = kick.state == KickState::BeingTaken ? 1 + 0.12 * wave(age, 12) : 1;
    }
    for (const Side side : kSides) txtPen[side]->text = std::to_string(shootout.penScore()[side]);
}

// Gold and confetti are for side A's win only; otherwise the plate is `kMist`. The burst starts
// 160 below the plate's centre, at (568, 259), in side A's kit.
void ShootoutBoard::showResult() {
    matchDay.outcome.penScore = shootout.penScore();
    const bool won = shootout.penScore()[Side::A] > shootout.penScore()[Side::B];
    endedAt = age;
    txtPenalityWinner.text = shootout.resultLine();
    resultPlate.color = won ? kGold : kMist;
    resultPlate.show();
    btnPenFinish.show().enter();
    if (won) confetti.burst(kResultPlate.centre() + Point{0, 160}, matchDay.jersey[Side::A], 120);
}

}  // namespace boots
