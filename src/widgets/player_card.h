/*
 * Declares the player's card, whose controls all hang from one `content` node. Showing or hiding
 * that node switches the card between the player and the hint. Members are initialised in the
 * order they stand in, and most of them add themselves to `content` as they are.
 */
#pragma once

#include "widgets/badges.h"
#include "widgets/figures.h"

namespace boots {

inline constexpr Rect kPlayerCard{720, 16, 400, 360};

/// One player in full: figure, names, rating, badges and his fifteen abilities.
class PlayerCard : public Node {
public:
    /// Until it is given a player it shows `hint`.
    explicit PlayerCard(std::string hint = {});

    // May be called again for another player: it overwrites the same controls and adds none.
    void displayAbility(PlayerCode code, const PlayerRecord& player, int kit);

protected:
    void paint(const Painter& painter) const override;

private:
    void addAbilities();
    void showBadges(const AbilitySet& abilities);
    void showProfile(const PlayerProfile& profile);
    Clip& addMeritBadge(std::string badgeName, int place, const char* iconName);

    std::string hint;
    // Must stay above the controls, since their initialisers and addMeritBadge use it.
    Node& content = add<Node>("", area());
    KitFigure& animPlayerPic = content.add<KitFigure>("animPlayerPic", {0, 10, 152, 148});
    Label& txtShowB0 = content.add<Label>("txtShowB0", {178, 36, 138, 36}, headline(40));
    Label& txtShowB1 = content.add<Label>("txtShowB1", {178, 12, 138, 24}, body(20, kMist));
    Label& txtShowB2 = content.add<Label>("txtShowB2", {178, 85, 82, 24}, body(20));
    Label& txtShowB3 = content.add<Label>("txtShowB3", {328, 55, 56, 22}, headline(22).centred());
    Label& txtShowB4 = content.add<Label>("txtShowB4", {336, 85, 52, 24}, body(20).right());
    Label& txtShowB5 = content.add<Label>("txtShowB5", {266, 85, 64, 24}, body(20).centred());
    Label& txtShowB8 = content.add<Label>("txtShowB8", {328, 15, 56, 40}, headline(48).centred());
    Clip& txtShowA7c = addMeritBadge("txtShowA7c", 0, "target");
    Clip& txtShowA12c = addMeritBadge("txtShowA12c", 1, "bolt");
    Clip& txtShowA13c = addMeritBadge("txtShowA13c", 2, "heart");
    // Set in the constructor, because its painting function is local to the source file.
    Clip& txtShowA11c;
    Label& txtShowA11b;
    // These pointers are filled by addAbilities, which must run before displayAbility follows
    // them.
    PerAbility<Label*> txtShowA;
    PerAbility<AbilityBar*> barShow;
};

}  // namespace boots
