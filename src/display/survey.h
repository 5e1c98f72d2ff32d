#pragma once

#include "display/node.h"

// Finding controls by name, for tools and tests.
namespace boots {

struct NamedNode {
    std::string name;  ///< with those of the named nodes that hold it: "btnsFomation.btnPly9"
    Node* node;
};

/// Every visible node that has a name, from the bottom up.
std::vector<NamedNode> visibleControls(Node& root);

/// The visible control of that name; failing that, all whose dotted names end with it.
std::vector<NamedNode> controlsNamed(Node& root, std::string_view name);

/// A point at which a finger would reach the node; nothing when it is covered or takes no taps.
std::optional<Point> tapPointOf(Node& root, const Node& node);

}  // namespace boots
