#pragma once

#include "club/daily_bonus.h"
#include "widgets/screen.h"

namespace boots {

/// Once a day, a choice of two gifts. There is no way out but to take one.
class DailyBonusScreen : public Screen {
public:
    explicit DailyBonusScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override { paintStadiumBackdrop(painter, userKit()); }

private:
    void addWelcome();

    /// Gives the line under the gift, which tells what the club has and what it would have.
    Label& addGift(DailyGift offered);

    void showChoice();
    void btnConfirmClick();

    std::optional<DailyGift> gift;
    Label& txtInfo1 = addGift(DailyGift::Condition);
    Label& txtMoney = addGift(DailyGift::Money);
    Button& btnConfirm = add<Button>("btnConfirm", kPrimaryAction, primary("Take it", "tick"));
};

}  // namespace boots
