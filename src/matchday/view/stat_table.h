#pragma once

#include "matchday/statistics.h"
#include "widgets/pictures.h"

namespace boots {

/// One side's players, with their goals, assists, ratings and summaries.
class StatTable : public Node {
public:
    using Node::Node;

    /// The rows come in one after another.
    void list(const std::vector<StatRow>& rows);

protected:
    void paint(const Painter& painter) const override;
};

}  // namespace boots
