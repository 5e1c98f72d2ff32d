/*
 * Holds what the page remembers between events: the selected ability and the tween of the last
 * gain. The other members are references to nodes that the constructor adds, through which the
 * later refreshes reach them.
 */
#pragma once

#include "club/screens/ability_table.h"
#include "club/screens/own_player_page.h"
#include "widgets/confetti.h"
#include "widgets/figures.h"

namespace boots {

/// Where the user spends training points on his own player.
class TrainingScreen : public OwnPlayerPage {
public:
    explicit TrainingScreen(ScreenContext& context);

    void advertEvent(const AdEvent& event) override;

protected:
    void tick() override;

private:
    void dressPortrait();
    void addPositionChooser();
    void addSteppers();

    void choose(Ability ability);
    void AbilityUpgradeOff();
    void btnAbilityUpgradeClick();

    void offerPrize(bool videoReady);
    void onRewardReceived();

    Ability numAbility = Ability::Attack;  ///< the selected one
    Tween cheer{0, 16};                    ///< falls from 1 after each gain

    KitFigure& animPlayerPic;
    Label& txtStamina;
    Label& txtDebug;
    Button& btnAdvert;
    // Declared before the labels inside it, because members are initialised in this order and
    // those labels are added through it.
    Node& levelPanel;
    Label& txtLvl;
    Label& pointsHint;
    CountBadge& animNotify;
    AbilityTable& table;
    Node& drill;
    Label& txtAbilityName;
    Label& txtAbilityTotal;
    CappedBar& barShow;
    Node& animNotice;
    Button& noUpgrade;
    Button& btnAbilityUpgrade;
    Confetti& confetti;
    Clip& animArrowUp;
};

}  // namespace boots
