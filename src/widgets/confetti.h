#pragma once

#include "base/random.h"
#include "widgets/pictures.h"

namespace boots {

/// Paper that flies up from a point and flutters down.
class Confetti : public Node {
public:
    /// `decoration` must outlive it.
    Confetti(std::string name, const Rect& box, Random& decoration)
        : Node(std::move(name), box), decoration(decoration) {}

    /// Throws `count` scraps, in the kit's colours, gold and white. Each lasts 45 ticks.
    void burst(Point from, int kit, int count = 60);

protected:
    void paint(const Painter& painter) const override;
    void tick() override;

private:
    struct Scrap {
        Point at;
        Point speed;
        Color color;
        double turn;  ///< ticks for one tumble
        int age = 0;
    };

    Random& decoration;
    std::vector<Scrap> scraps;
};

}  // namespace boots
