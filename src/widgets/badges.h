#pragma once

#include "state/career_state.h"
#include "widgets/pictures.h"

// Small signs that carry one fact each.
namespace boots {

/// "Lv 67" on Ink, 58 x 26.
void paintLevelChip(const Painter& painter, Point centre, int level);

/// A position's code in its line's colour, 44 x 30.
void paintPositionChip(const Painter& painter, Point centre, Position position);

/// A bar of `tenths` (0 .. 10): green, then gold from 6 down, then coral from 4 down.
void paintGauge(const Painter& painter, const Rect& box, double tenths);

/// The place of pip 0 .. 9 in an ability bar.
Rect abilityPip(const Rect& bar, int pip);

/// Ten pips, `value` of them lit.
void paintAbilityBar(const Painter& painter, const Rect& box, int value);

/// The badge of a division (0 .. 15), its middle left free for the name.
Art divisionBadgeArt(int division);

/// The badge of a division (0 .. 15) with its name; 84 units across at size 1.
void paintDivisionBadge(const Painter& painter, Point centre, int division, double size = 1);

/// A club's level: a chip, or with `plainText` a line of small text. The number is its `txtTmLv`.
class LevelBadge : public Node {
public:
    LevelBadge(std::string name, const Rect& box, int level = 0, std::optional<TextStyle> plainText = {});

    void setLevel(int shown);
    Readout readout() const override { return {txtTmLv.text}; }

protected:
    void paint(const Painter& painter) const override;
    void paintChildren(const Painter&) const override {}

private:
    std::optional<TextStyle> plainText;
    int level = 0;
    Label& txtTmLv = add<Label>("txtTmLv", area(), headline(22));
};

/// What kind of match it is, as a calendar leaf of 52 x 52: frame 1 a week with its `txtWeek`, frame 2 a
/// cup round with its `txtCup`, frame 3 a friendly.
class MatchBadge : public Node {
public:
    MatchBadge(std::string name, const Rect& box);

    /// For the coming or current match.
    MatchBadge(std::string name, const Rect& box, const CareerState& career);

    /// `week` and `cupRound` count from 0, as the career does.
    void setMatch(int week, int cupRound, bool isFriendly = false);

protected:
    void paint(const Painter& painter) const override;

private:
    Label& txtWeek = add<Label>("txtWeek", {4, box.h / 2 - 4, box.w - 8, 28}, headline(28, kInk).centred());
    Label& txtCup = add<Label>("txtCup", {4, box.h / 2 + 1, box.w - 8, 24}, headline(22, kInk).centred());
};

/// The badge of the division that begins with club `legDivision`. Its frame is the division's index + 1.
class DivisionBadge : public Node {
public:
    DivisionBadge(std::string name, const Rect& box, int legDivision);

    Readout readout() const override;

protected:
    void paint(const Painter& painter) const override;
};

/// A number on a coral disc, 34 across, for a button's top right corner. It pops when the number changes
/// and shows nothing at 0.
class CountBadge : public Node {
public:
    /// Numbers from `most` up read "`most`+".
    CountBadge(std::string name, const Rect& box, int most) : Node(std::move(name), box), most(most) {
        setCount(0);
    }

    /// Its frame is the count, up to `most`; the frame after that stands for none.
    void setCount(int count);
    Readout readout() const override;

protected:
    void paint(const Painter& painter) const override;

private:
    int most;
    int changedAt = 0;
};

/// paintGauge() as a control: its frame is the tenths, and the bar eases to each new frame.
class Gauge : public Node {
public:
    using Node::Node;

    /// Takes a condition or a stamina of 0 .. 100 to the nearest tenth, halves upward.
    void setPercent(double percent);

protected:
    void paint(const Painter& painter) const override { paintGauge(painter, area(), shown.value()); }
    void tick() override { shown.tick(); }

private:
    Tween shown;
};

/// paintAbilityBar() as a control: its frame is the value.
class AbilityBar : public Node {
public:
    using Node::Node;

protected:
    void paint(const Painter& painter) const override { paintAbilityBar(painter, area(), frame); }
};

/// A sum of money that counts up or down to each new amount. It reads as the amount from the start.
class MoneyLabel : public Label {
public:
    /// `prefix` stands before the number: "$", "+$", "Money +$".
    MoneyLabel(std::string name, const Rect& box, const TextStyle& style, int amount,
               std::string prefix = "$");

    void countTo(int amount);

    /// Starts from another amount and counts to the one it has.
    MoneyLabel& countFrom(int start);

protected:
    void paint(const Painter& painter) const override;
    void tick() override { shown.tick(); }

private:
    std::string prefix;
    Tween shown;
};

}  // namespace boots
