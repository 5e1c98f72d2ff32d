/*
 * Places eleven labels by the opponent's formation and fills them with either names or ratings.
 * `showNames` and `showRatings` change the texts and, through `offer`, the toggle's caption and
 * flag. Colours are set separately by the two `colourAgainst` methods, and the later call wins for
 * the slots it covers.
 */
#include "matchday/board/opponent_board.h"

#include <fmt/core.h>

#include "matchday/board/formation_lines.h"
#include "matchday/scouting.h"
#include "widgets/figures.h"

namespace boots {
namespace {

constexpr Rect kBoard{720, 384, 400, 164};
constexpr Color kOrdinary{0xB3C59E};

/// Where each line's labels begin and how wide they may be.
constexpr EnumArray<Line, Rect, 5> kColumns{
    {{{}, {334, 0, 58, 24}, {244, 0, 69, 24}, {138, 0, 84, 24}, {30, 0, 86, 24}}}};
constexpr std::array<double, 5> kGapByAbreast{0, 68, 50, 38, 30};
constexpr double kShirtOffset = 11;

Rect labelBox(Formation formation, int slot) {
    const LinePlace place = linePlace(formation, slot);
    const Rect& column = kColumns[place.line];
    // Facing left, a player has his right hand towards the top, so a positive `across` lowers y.
    // Four abreast are 38 apart: from a middle of (164 - 24) / 2 = 70 the outer two go to 70 - 57
    // = 13 and 70 + 57 = 127.
    return column.moved({0, (kBoard.h - column.h) / 2 - place.across * kGapByAbreast[place.abreast - 1]});
}

}  // namespace

OpponentBoard::OpponentBoard(const Game& game, Button& toggle)
    : Node("btnsBtmFomation", kBoard), game(game), toggle(toggle) {
    // Read once: the labels keep these places for as long as the board lives.
    const Formation formation = game.btm().teamInfo.formation;
    frame = static_cast<int>(formation) + 1;
    for (int slot = 0; slot < kStarters; ++slot) {
        textbnam[slot] = &add<Label>(fmt::format("textbnam{}", slot), labelBox(formation, slot),
                                     strong(22).narrowed(0.75));
    }
}

void OpponentBoard::showNames() {
    for (int slot = 0; slot < kStarters; ++slot) textbnam[slot]->text = nameLabel(game, slot);
    offer(true);
}

void OpponentBoard::showRatings() {
    for (int slot = 0; slot < kStarters; ++slot) textbnam[slot]->text = ratingLabel(game, slot);
    offer(false);
}

void OpponentBoard::offer(bool ratingsNext) {
    // Flag and caption change together here, so a press cannot show another view than the one
    // named.
    isBtmFomationToggle_ = ratingsNext;
    toggle.look.text = ratingsNext ? "Ratings" : "Names";
}

void OpponentBoard::colourAgainstBothSides() {
    for (int slot = 0; slot < kStarters; ++slot) {
        textbnam[slot]->style.color = isStrongInThisMatch(game, slot) ? tfColor4 : kOrdinary;
    }
}

void OpponentBoard::colourAgainstOwnSide(int firstSlot) {
    // Slots before `firstSlot` keep the colour they had.
    for (int slot = firstSlot; slot < kStarters; ++slot) {
        textbnam[slot]->style.color = isStrongInHisTeam(game, slot) ? tfColor4 : kOrdinary;
    }
}

void OpponentBoard::paint(const Painter& painter) const {
    painter.picture(Art("line-up/opponent-board"), Point{});
    const int kit = game.matchDay.jersey[Side::B];
    for (const Label* label : textbnam) {
        // The shirt is centred 11 left of the label, so with its radius of 8 it stays 3 clear of
        // the text.
        const Point centre{label->box.x - kShirtOffset, label->box.centre().y};
        painter.disc(centre, 8, kChalk);
        painter.disc(centre, 6.5, kKitColors[kit].shirt);
        painter.fill(Rect::around(centre, 12, 4), kKitColors[kit].second);
    }
}

}  // namespace boots
