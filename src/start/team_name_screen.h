#pragma once

#include "start/creation_step.h"
#include "widgets/name_field.h"

namespace boots {

/// The last step of a new career: the press conference at which the club gets its name.
class TeamNameScreen : public CreationStep {
public:
    explicit TeamNameScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    void addManager();
    NameField& addCharter();

    void btnCreate03Click();
    void btnPrevFrame2Click() { moveTo(ScreenId::favouriteClubScreen); }

    NameField& txtMyTeam;
};

}  // namespace boots
