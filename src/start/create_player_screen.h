#pragma once

#include "start/creation_step.h"
#include "widgets/badges.h"
#include "widgets/name_field.h"

namespace boots {

/// The first step of a new career: the names, foot and height of the user's own player.
class CreatePlayerScreen : public CreationStep {
public:
    explicit CreatePlayerScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    PlayerProfile& profile() const { return game().user().profile; }

    void showBuild();
    void markSurname(bool refused);
    void stepHeight(int step);

    void btnFootClick();
    void btnHeightClick() { stepHeight(+1); }
    void btnPrevHeightClick() { stepHeight(-1); }
    void btnProfileNextClick();
    void btnPrevFrame4Click() { moveTo(ScreenId::startPage); }

    StandingPlayer& animPlayerPic;
    Panel& form;
    NameField& txtLName;  ///< the given name
    NameField& txtFName;  ///< the surname
    Button& btnFoot;
    Label& txtFoot;
    Chooser& heightChooser;
    Label& txtHint;
};

}  // namespace boots
