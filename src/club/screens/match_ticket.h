#pragma once

#include "widgets/screen.h"

namespace boots {

/// The hub's Play button: a ticket for this week's match, its rest or the end of the year.
class MatchTicket : public Pressable {
public:
    static constexpr double kWidth = 376;
    static constexpr double kHeight = 328;

    MatchTicket(std::string name, Point topLeft, const ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    void addOpponent(const Game& game);
    void addIdleWeek(const CareerState& career);
    void addStub(std::string_view label);

    Stage& stage;  ///< measures the texts that stand side by side
};

}  // namespace boots
