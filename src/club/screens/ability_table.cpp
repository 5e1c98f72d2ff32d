/*
 * Shows the user's abilities as a grid of tiles, with a number, a name and a bar of pips on each.
 * The tiles are built once and then filled by AbilityDisp, which has to run again after a value,
 * the selection or the right to upgrade changes. Taps leave through the callback given to the
 * constructor.
 */
#include "club/screens/ability_table.h"

#include <fmt/core.h>

#include "club/training.h"

namespace boots {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 5;
constexpr double kGap = 8;
constexpr int kFlashTicks = 14;
constexpr Color kIdleName{0x999999};

}  // namespace

void CappedBar::paint(const Painter& painter) const {
    // Pips earned beyond the cap stay bright: with a cap of 6 and a frame of 8, the dimmed part
    // begins after the eighth pip. With both at 0 there is no pip to measure, so the edge is 0.
    const int open = std::max(cap, frame);
    const double edge = open == 0 ? 0 : abilityPip(area(), open - 1).right() + 1;
    // The bar is painted twice through clips that meet at the edge, once in full and once faded.
    AbilityBar::paint(painter.clipped({0, 0, edge, box.h}));
    AbilityBar::paint(painter.clipped({edge, 0, box.w, box.h}).faded(0.3));
    if (!flashedAt) return;
    // Falls from 1 to 0 during the flash. Squaring it makes the white pip shrink fast at first: 6
    // larger on each side at the start, 1.5 at half time.
    const double left = 1 - progress(age, *flashedAt, kFlashTicks);
    painter.fill(abilityPip(area(), frame - 1).inset(-6 * left * left), kWhite.faded(left), 3);
}

class AbilityTable::Tile : public Node {
public:
    Tile(const Rect& box, Ability ability, int cap)
        : Node("", box),
          txtShowA(add<Label>(numbered("txtShowA", ability), {6, 0, 44, box.h}, headline(40).centred())),
          textShowA(add<Label>(numbered("textShowA", ability), {56, 7, 156, 24}, strong(20),
                               std::string(arrAbility[ability]))),
          barShow(add<CappedBar>(numbered("barShow", ability), {56, 35, box.w - 70, 9}, cap)) {}

    Label& txtShowA;
    Label& textShowA;
    CappedBar& barShow;
    bool isSelected = false;
    bool canGrow = false;

protected:
    void paint(const Painter& painter) const override {
        painter.fill(area(), isSelected || held ? kSecondRow : kPanel, 12);
        if (isSelected) painter.outline(area(), kSky, 3, 12);
        if (canGrow) painter.picture(icon("plus", kGood), Point{box.w - 22, 18}, 0.6);
    }

private:
    static std::string numbered(const char* stem, Ability ability) {
        return fmt::format("{}{}", stem, static_cast<int>(ability));
    }
};

AbilityTable::AbilityTable(const Rect& box, int cap, const std::function<void(Ability)>& choose)
    : Node("", box) {
    // The extra gap lets the last tile end flush with the box: a width of 400 gives a pitch of
    // 136, tiles 128 wide and a third column from 272 to 400.
    const Point pitch{(box.w + kGap) / kColumns, (box.h + kGap) / kRows};
    for (const Ability ability : kAbilities) {
        // Abilities run down the columns: number 7 stands in column 1, row 2.
        const int column = static_cast<int>(ability) / kRows;
        const int row = static_cast<int>(ability) % kRows;
        tiles[ability] =
            &add<Tile>(Rect{column * pitch.x, row * pitch.y, pitch.x - kGap, pitch.y - kGap}, ability, cap);
        // The callback is copied into the handler, because the constructor's reference may be gone
        // by the time of a tap.
        tiles[ability]->onClick([choose, ability] { choose(ability); }).enter(row);
    }
}

void AbilityTable::AbilityDisp(const Game& game, Ability selected) {
    for (const Ability ability : kAbilities) {
        Tile& tile = *tiles[ability];
        const int value = game.user().abilities[ability];
        tile.isSelected = ability == selected;
        tile.canGrow = mayUpgrade(game, ability);
        tile.txtShowA.text = std::to_string(value);
        tile.textShowA.style.color = tile.isSelected ? tfColor6 : kIdleName;
        tile.barShow.frame = value;
    }
}

// Needs an AbilityDisp after the upgrade, since the newest pip is taken from the frame set there.
Point AbilityTable::celebrate(Ability ability) {
    CappedBar& bar = tiles[ability]->barShow;
    bar.flash();
    return abilityPip(bar.stageBox(), bar.frame - 1).centre();
}

}  // namespace boots
