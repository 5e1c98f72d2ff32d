#pragma once

#include "start/creation_step.h"

namespace boots {

/// The second step of a new career: a row of pennants, from which the user picks the club he supports.
class FavouriteClubScreen : public CreationStep {
public:
    explicit FavouriteClubScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;
    void tick() override;

private:
    /// The pennant `place` places from the middle of the row.
    void paintPennant(const Painter& painter, int place) const;
    void browse(int step);
    void showClub();

    void btnFavTeamNextClick() { browse(+1); }
    void btnFavTeamPrevClick() { browse(-1); }
    void btnCreate02Click();
    void btnPrevFrame1Click() { moveTo(ScreenId::createPlayerScreen); }

    Tween slide{0, 8};  ///< how many places to the right of their own the pennants still hang
    Panel& namePlate;
    Node& icnCrestA;  ///< painted with its pennant
    Label& txtName2;  ///< the shadow of `txtName`
    Label& txtName;
    Label& txtName3;
    Label& txtHint;
};

}  // namespace boots
