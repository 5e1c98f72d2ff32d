#pragma once

#include "widgets/pictures.h"

namespace boots {

/// Keeps the stadium that the result page opens on among the pictures in use on every page of a match.
/// The match's loading screen makes it; a long tie would otherwise push it out, and making it afresh on
/// the result page's first frame takes longer than a frame.
class KeptStadium : public Node {
public:
    explicit KeptStadium(int kit) : kit(kit) {}

protected:
    void paint(const Painter& painter) const override { paintStadiumBackdrop(painter.offstage(), kit); }

private:
    int kit;
};

}  // namespace boots
