#pragma once

#include "widgets/buttons.h"

namespace boots {

/// The offer of a new career in one mode: a poster, a line about it and a stub, all one button.
class ModeTicket : public Pressable {
public:
    static constexpr double kWidth = 332;
    static constexpr double kHeight = 400;

    ModeTicket(std::string name, const Rect& box, bool challengeMode, ButtonKind kind);

    Readout readout() const override;

protected:
    void paint(const Painter& painter) const override;

private:
    bool challengeMode;
    ButtonKind kind;
};

}  // namespace boots
