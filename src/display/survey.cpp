/*
 * Lists the named nodes of a tree under dotted names, and finds where one can be tapped by hit
 * testing points across its box. The results hold plain pointers, good only while the tree keeps
 * those nodes.
 */
#include "display/survey.h"

namespace boots {
namespace {

/// The middle first; then further out, for a control that is partly covered.
constexpr std::array kProbes{0.5, 0.3, 0.7, 0.1, 0.9, 0.01, 0.99};

void collect(Node& node, const std::string& prefix, std::vector<NamedNode>& found) {
    // Ends the whole branch, so a visible child of a hidden node is not listed.
    if (!node.visible) return;
    if (!node.name.empty()) found.push_back({prefix + node.name, &node});
    const std::string inner = node.name.empty() ? prefix : prefix + node.name + '.';
    for (const auto& child : node.children()) {
        if (!node.clips || child->box.overlaps(node.area())) collect(*child, inner, found);
    }
}

}  // namespace

std::vector<NamedNode> visibleControls(Node& root) {
    std::vector<NamedNode> found;
    collect(root, "", found);
    return found;
}

std::vector<NamedNode> controlsNamed(Node& root, std::string_view name) {
    // The dot makes whole names match: "btnPly9" finds "btnsFomation.btnPly9", but "Ply9" does
    // not.
    const std::string ending = '.' + std::string(name);
    std::vector<NamedNode> matches;
    for (NamedNode& found : visibleControls(root)) {
        // A full match discards the partial ones gathered so far.
        if (found.name == name) return {std::move(found)};
        if (found.name.ends_with(ending)) matches.push_back(std::move(found));
    }
    return matches;
}

std::optional<Point> tapPointOf(Node& root, const Node& node) {
    const Rect box = node.stageBox().clippedTo(kStage);
    if (box.empty()) return std::nullopt;

    std::optional<Point> byRelative;
    for (const double down : kProbes) {
        for (const double across : kProbes) {
            const Point at{box.x + box.w * across, box.y + box.h * down};
            const Node* hit = root.hitTest(at);
            if (hit == nullptr || !hit->takesTaps()) continue;
            // A hit on the node itself wins at once; a related hit is only kept while the
            // remaining probes look for a better one.
            if (hit == &node) return at;
            // A list is reached through its rows, and a button's label through the button.
            const bool related = hit->isWithin(node) || (!node.takesTaps() && node.isWithin(*hit));
            if (related && !byRelative) byRelative = at;
        }
    }
    return byRelative;
}

}  // namespace boots
