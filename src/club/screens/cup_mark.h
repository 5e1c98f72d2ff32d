#pragma once

#include "widgets/pictures.h"

namespace boots {

/// A gold tag of 44 x 20 for a fixture that is a cup tie (frame 2); nothing for any other (frame 1).
class CupMark : public Node {
public:
    CupMark(std::string name, Point topLeft) : Node(std::move(name), {topLeft.x, topLeft.y, 44, 20}) {}

    /// Round 0 leaves the tag without a number.
    void setTie(bool isCupTie, int round = 0) {
        frame = isCupTie ? 2 : 1;
        txtCup.text = isCupTie && round > 0 ? std::to_string(round) : "";
    }

protected:
    void paint(const Painter& painter) const override {
        if (frame != 2) return;
        painter.fill(area(), kGold, 7);
        painter.picture(icon("cup", kInk), Point{txtCup.text.empty() ? box.w / 2 : 14, box.h / 2}, 0.58);
    }

private:
    Label& txtCup = add<Label>("txtCup", {23, 0, 19, 20}, headline(20, kInk).centred());
};

}  // namespace boots
