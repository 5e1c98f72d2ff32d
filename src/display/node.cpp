/*
 * Keeps the tree of nodes and sends drawing, ticks, taps and pointer events through it. Boxes are
 * in the parent's units, so drawing adds each origin on the way down and hitTest() subtracts it.
 * Children are drawn in order and hit in reverse, so the one painted last is tapped first.
 * advance() and broadcast() reach the children before the node itself. Handlers live in a block
 * made at the first wiring, and its mere presence makes an enabled node a target for taps.
 */
#include "display/node.h"

namespace boots {
namespace {

constexpr int kEntranceTicks = 8;
constexpr double kEntranceRise = 12;

/// A handler may add or remove children, so they are walked by number and each is held while it runs.
template <class Visit>
void forEachChild(const std::vector<std::shared_ptr<Node>>& children, Visit visit) {
    for (std::size_t i = 0; i < children.size(); ++i) visit(*std::shared_ptr<Node>(children[i]));
}

}  // namespace

void Node::adopt(std::shared_ptr<Node> child) {
    child->parent = this;
    children_.push_back(std::move(child));
}

void Node::removeChildren() {
    // Someone else may still hold a child, as forEachChild() does while it runs one, and its way
    // up must then end here, not at a parent that may be gone.
    for (const auto& child : children_) child->parent = nullptr;
    children_.clear();
}

Node& Node::show(bool shown) {
    visible = shown;
    return *this;
}

Node& Node::enter(int delay) {
    entersAt = age + delay;
    return *this;
}

void Node::enterInTurn(std::initializer_list<Node*> nodes) {
    int delay = 0;
    for (Node* node : nodes) node->enter(++delay);
}

Rect Node::stageBox() const {
    return parent == nullptr ? box : box.moved(parent->stageBox().origin());
}

bool Node::isShown() const {
    return visible && (parent == nullptr || parent->isShown());
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->isWithin(ancestor));
}

bool Node::takesTaps() const {
    for (const Node* node = this; node != nullptr; node = node->parent) {
        if (!node->enabled) return false;
    }
    return handlers != nullptr;
}

// Unless the node clips, children that stick out of its box can still be hit. A disabled node
// skips its children, yet stops the tap if it is solid; otherwise the tap goes on to what lies
// beneath.
Node* Node::hitTest(Point point) {
    const bool inside = box.contains(point);
    if (!visible || (clips && !inside)) return nullptr;
    for (auto child = children_.rbegin(); enabled && child != children_.rend(); ++child) {
        if (Node* hit = (*child)->hitTest(point - box.origin())) return hit;
    }
    return inside && (solid || (enabled && handlers)) ? this : nullptr;
}

void Node::draw(const Painter& painter) const {
    if (!visible || opacity <= 0 || scale <= 0) return;
    // What has yet to enter is not rasterised either, so staggered rows spread their cost over the frames.
    if (entersAt && age <= *entersAt) return;
    Painter own = painter.translated(box.origin()).faded(opacity);
    if (entersAt) own = entering(own, age - *entersAt);
    if (scale != 1) own = own.stretched(area().centre(), scale);
    paint(own);
    paintChildren(clips ? own.clipped(area()) : own);
}

void Node::advance() {
    forEachChild(children_, [](Node& child) { child.advance(); });
    // Raised before tick(), so a node's first tick() already sees an age of 1.
    ++age;
    tick();
}

void Node::paintChildren(const Painter& painter) const {
    for (const auto& child : children_) child->draw(painter);
}

// One tick in, easeOut(1/8) is about 0.33: a third of the opacity, 8 units below its place. From
// tick 8 on it changes nothing, so entersAt need not be cleared.
Painter Node::entering(const Painter& painter, int ticks) {
    const double arrived = easeOut(progress(ticks, 0, kEntranceTicks));
    return painter.faded(arrived).translated({0, std::round(kEntranceRise * (1 - arrived))});
}

Node& Node::wire(Handler Handlers::*event, Handler handler) {
    if (!handlers) handlers = std::make_unique<Handlers>();
    (*handlers).*event = std::move(handler);
    return *this;
}

void Node::fire(Handler Handlers::*event) const {
    // Also guards the line below, since takesTaps() is true only when handlers exist.
    if (!takesTaps()) return;
    // A copy, because the handler may wire the control anew.
    if (const Handler handler = (*handlers).*event) handler();
}

void Node::broadcast(const PointerEvent& event) {
    forEachChild(children_, [&event](Node& child) { child.broadcast(event); });
    pointerEvent(event);
}

}  // namespace boots
