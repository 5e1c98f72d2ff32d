#pragma once

#include "matchday/view/shootout_pitch.h"
#include "platform/audio.h"
#include "state/game.h"
#include "widgets/buttons.h"

namespace boots {

/// Plays the shoot-out and shows it: the kicks, each side's list of takers, and in the end the result and
/// the way on. Its frame is the shoot-out's. The result goes into `matchDay.outcome`.
class ShootoutBoard : public Node {
public:
    ShootoutBoard(std::string name, const Rect& box, Game& game, Audio& audio, Random& decoration);

    Button& finishButton() { return btnPenFinish; }

protected:
    void tick() override;

private:
    struct KickLine {
        Label* text;
        Clip* marker;
    };

    void addCupRound(const CareerState& career);
    void addTakers(Side side, const Game& game);
    void showKicks();
    void showResult();

    PenaltyShootout shootout;
    Audio& audio;
    MatchDay& matchDay;
    ShootoutPitch& pitch;
    Confetti& confetti;
    std::array<KickLine, PenaltyShootout::kKicks> lines{};
    PerSide<Label*> txtPen;
    Panel& resultPlate;
    Label& txtPenalityWinner;
    Button& btnPenFinish;
    int endedAt = 0;
};

}  // namespace boots
