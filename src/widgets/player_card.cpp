/*
 * Builds, fills and paints the card of one player. The constructor adds the controls once, under a
 * shared parent that it hides; until displayAbility shows that parent, paint draws only a panel, a
 * faint shirt and the hint. Afterwards paint draws the plates and the abilities' names, and the
 * controls carry the values that displayAbility wrote into them. A badge's look follows from its
 * clip's frame, which its painting function receives as a number. Names, numbers and bars all take
 * their places from abilityCell, which keeps them in line.
 */
#include "widgets/player_card.h"

#include <fmt/core.h>

namespace boots {
namespace {

constexpr double kPlateTop = 160;
constexpr int kKeeperNumberFrom = 3;

struct MeritLook {
    Color face;
    Color ink;
};

// Indexed by merit step less one, so step 2 has the pale face with dark ink.
constexpr std::array<MeritLook, 3> kMeritLooks{{{kInk, {0x55659A}}, {{0xC9D3EC}, kInk}, {kGold, kInk}}};

/// 1 ordinary, 2 good, 3 outstanding.
int meritStep(int ability) {
    // 5 gives 1, 6 and 7 give 2, and 8 gives 3.
    return ability < 6 ? 1 : (ability < 8 ? 2 : 3);
}

Rect meritBox(int place) {
    // Place 3, the keeper's, starts at 178 + 3 * 46 = 316.
    return {178.0 + place * 46, 116, 34, 34};
}

// `step` must be 1 to 3. The icon stays 17 from the left at any width, while the star follows the
// right end.
void paintMerit(const Painter& painter, const char* iconName, int step, double width = 34) {
    const MeritLook look = kMeritLooks[step - 1];
    painter.fill({0, 0, width, 34}, look.face, 17);
    painter.picture(icon(iconName, look.ink), Point{17, 17}, 0.8);
    if (step == 3) painter.picture(starArt(kWhite), Point{width - 4, 5}, 0.6);
}

void paintKeeperBadge(const Painter& painter, int keeping) {
    // The wide form leaves room for the number that showBadges reveals from the same threshold.
    paintMerit(painter, "glove", meritStep(keeping), keeping >= kKeeperNumberFrom ? 58 : 34);
}

/// The top left of an ability's cell: three columns of five.
Point abilityCell(Ability ability) {
    // Relies on the enum's order: ability 7 falls in column 1, row 2, at (134, 242).
    const int column = static_cast<int>(ability) / 5;
    const int row = static_cast<int>(ability) % 5;
    return {6.0 + column * 128, 168.0 + row * 37};
}

std::string ageText(int age) {
    // Up to 29 the arrow points up, from 36 down, and 30 to 35 have none.
    return fmt::format("age:{}{}", age, age <= 29 ? "↑" : (age >= 36 ? "↓" : ""));
}

const char* footText(Foot foot) {
    if (foot == Foot::Both) return "Both";
    return foot == Foot::Left ? "Left" : "Right";
}

}  // namespace

PlayerCard::PlayerCard(std::string hint)
    : Node("", kPlayerCard),
      hint(std::move(hint)),
      txtShowA11c(content.add<Clip>("txtShowA11c", meritBox(3), paintKeeperBadge)),
      txtShowA11b(
          content.add<Label>("txtShowA11b", {meritBox(3).x + 29, 116, 22, 34}, headline(22).centred())) {
    addAbilities();
    content.hide();
}

void PlayerCard::displayAbility(PlayerCode code, const PlayerRecord& player, int kit) {
    content.show();
    animPlayerPic.setPlayer(code, player, kit);
    for (const Ability ability : kAbilities) {
        const int value = player.abilities[ability];
        txtShowA[ability]->text = std::to_string(value);
        txtShowA[ability]->style.color = value > 7 ? kGold : kWhite;
        barShow[ability]->frame = value;
    }
    showBadges(player.abilities);
    showProfile(player.profile);
}

void PlayerCard::paint(const Painter& painter) const {
    if (!content.visible) {
        paintPanel(painter, area());
        painter.faded(0.16).picture(shirtArt(0), Point{200, 150}, 2.4);
        painter.text(hint, Rect{40, 226, 320, 60}, body(22, kMist).centred().wrapped());
        return;
    }
    painter.fill({0, 0, box.w, kPlateTop}, kSecondRow, Rounding::top(kPanelRadius));
    painter.picture(Art("backdrops/portrait"), Point{});
    painter.fill({0, kPlateTop, box.w, box.h - kPlateTop}, kPanel, Rounding::bottom(kPanelRadius));
    // The figure's frame counts from 1, the table of kits from 0.
    painter.fill({0, kPlateTop - 2, box.w, 3}, kKitColors[animPlayerPic.frame - 1].shirt.mixed(kWhite, 0.15));
    painter.fill({324, 10, 64, 70}, kInk, 12);
    painter.outline(area(), kWhite.faded(0.07), 1.4, kPanelRadius);
    for (const Ability ability : kAbilities) {
        painter.text(arrAbility[ability], Rect{30, 0, 94, 20}.moved(abilityCell(ability)), body(18, kMist));
    }
}

void PlayerCard::addAbilities() {
    for (const Ability ability : kAbilities) {
        const int number = static_cast<int>(ability);
        const Point cell = abilityCell(ability);
        txtShowA[ability] = &content.add<Label>(fmt::format("txtShowA{}", number),
                                                Rect{0, 1, 24, 28}.moved(cell), headline(28).right());
        barShow[ability] =
            &content.add<AbilityBar>(fmt::format("barShow{}", number), Rect{30, 23, 89, 5}.moved(cell));
    }
}

void PlayerCard::showBadges(const AbilitySet& abilities) {
    txtShowA7c.frame = meritStep(abilities[Ability::Accurate]);
    txtShowA12c.frame = meritStep(abilities[Ability::Stamina]);
    txtShowA13c.frame = meritStep(abilities[Ability::Mentality]);

    const int keeping = abilities[Ability::GKKeeping];
    // Unlike the other badges, this frame is the ability itself, held to 1 to 10; paintKeeperBadge
    // works out the step. An ability of 0 uses frame 1.
    txtShowA11c.frame = std::clamp(keeping, 1, 10);
    txtShowA11b.text = std::to_string(keeping);
    // Step 1 has a dark face, so it needs light text; the other two faces are light.
    txtShowA11b.style.color = meritStep(keeping) == 1 ? kMist : kInk;
    txtShowA11b.show(keeping >= kKeeperNumberFrom);
}

void PlayerCard::showProfile(const PlayerProfile& profile) {
    txtShowB0.text = unframed(profile.surname);
    txtShowB1.text = unframed(profile.givenName);
    txtShowB2.text = ageText(profile.age);
    txtShowB3.text = positionCode(profile.position);
    txtShowB3.style.color = positionColor(profile.position);
    txtShowB4.text = footText(profile.foot);
    txtShowB5.text = fmt::format("{}cm", profile.height);
    txtShowB8.text = std::to_string(profile.overall);
    txtShowB8.style.color = ratingColourLadder(profile.overall);
}

Clip& PlayerCard::addMeritBadge(std::string badgeName, int place, const char* iconName) {
    return content.add<Clip>(
        std::move(badgeName), meritBox(place),
        [iconName](const Painter& painter, int step) { paintMerit(painter, iconName, step); });
}

}  // namespace boots
