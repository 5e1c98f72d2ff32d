#pragma once

#include "widgets/pictures.h"

namespace boots {

/// A line from the game itself that drops in over any screen for a few seconds. Taps go through it.
class NoticeBar : public Node {
public:
    enum class Tone { Friendly, Trouble };

    NoticeBar() : Node("txtNotice", {228, 12, 680, 68}) { hide(); }

    void post(std::string message, Tone newTone);
    Readout readout() const override { return {text}; }

protected:
    void paint(const Painter& painter) const override;
    void tick() override { show(visible && age < lifeTicks()); }

private:
    int lifeTicks() const { return (tone == Tone::Trouble ? 8 : 3) * kTicksPerSecond; }

    std::string text;
    Tone tone = Tone::Friendly;
};

}  // namespace boots
