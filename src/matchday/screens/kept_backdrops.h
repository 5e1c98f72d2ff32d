#pragma once

#include "widgets/pictures.h"

namespace boots {

/// Keeps the backdrops that the match's pages open on among the pictures in use on every page of a match:
/// the plain one of the tactics board, and the stadium of the result page, which the match's loading screen
/// makes and a long tie would otherwise push out. Making either afresh takes longer than a frame.
class KeptBackdrops : public Node {
public:
    explicit KeptBackdrops(int kit) : kit(kit) {}

protected:
    void paint(const Painter& painter) const override {
        paintPlainBackdrop(painter.offstage());
        paintStadiumBackdrop(painter.offstage(), kit);
    }

private:
    int kit;
};

}  // namespace boots
