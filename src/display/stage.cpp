/*
 * Turns pointer events into hover, press, click and keyboard focus on nodes, and presents a frame
 * when its draw commands differ from the last. A hit test sets `hovered`, a press copies that to
 * `pressed`, and a release clicks if both still name one node. These are weak pointers, locked
 * again around handlers, so a node that a handler destroys is skipped.
 */
#include "display/stage.h"

namespace boots {

void Stage::pointer(const PointerEvent& event) {
    switch (event.type) {
        case PointerEvent::Type::Move: return moveTo(event.at);
        case PointerEvent::Type::Press: return press(event.at);
        case PointerEvent::Type::Release: return release(event.at);
        case PointerEvent::Type::Cancel: return dropGesture();
    }
}

void Stage::wheel(Point at, double distance) {
    for (Node* node = root_->hitTest(at); node != nullptr; node = node->parent) {
        if (node->wheel(distance)) return;
    }
}

void Stage::dropGesture() {
    const bool wasDown = isDown;
    letGo();
    hover(nullptr);
    if (wasDown) root_->broadcast({PointerEvent::Type::Cancel, {}});
}

TextField* Stage::focusedField() const {
    const auto field = focused.lock();
    return field && field->isShown() ? field.get() : nullptr;
}

bool Stage::draw() {
    const double pixelsPerUnit = canvas.pixelsPerUnit();
    // Clears `shown` as well as the cached images, so a change of scale is presented even if the
    // commands come out the same.
    if (pixelsPerUnit != shownPixelsPerUnit) forgetImages();
    shownPixelsPerUnit = pixelsPerUnit;

    commands.clear();
    root_->draw(Painter(cache, library, &commands, kStage, pixelsPerUnit));
    const bool changed = commands != shown;
    if (changed) canvas.present(commands);
    // The new list becomes the one to compare with, and the old one's storage serves the next
    // frame.
    std::swap(commands, shown);
    cache.endFrame();
    return changed;
}

void Stage::forgetImages() {
    cache.clear();
    forgetPicture();
}

double Stage::textWidth(std::string_view text, const TextStyle& style) {
    return Painter(cache, library, nullptr, kStage, 1).textWidth(text, style);
}

void Stage::moveTo(Point at) {
    hover(root_->hitTest(at));
    // Sliding off the pressed node lets it up, and sliding back holds it down again.
    if (const auto node = pressed.lock()) node->held = node == hovered.lock();
    root_->broadcast({PointerEvent::Type::Move, at});
}

void Stage::press(Point at) {
    if (isDown) dropGesture();
    moveTo(at);  // a finger arrives without having travelled
    isDown = true;
    pressed = hovered;
    const auto node = pressed.lock();
    // Before the press handlers, so they run with the keyboard already moved; a press on nothing
    // ends editing.
    focus(node.get());
    if (node) {
        node->held = true;
        node->fire(&Node::Handlers::press);
    }
    root_->broadcast({PointerEvent::Type::Press, at});
}

void Stage::release(Point at) {
    if (!isDown) return;
    hover(root_->hitTest(at));
    // Cleared before the handlers run, so a dropGesture() from one of them finds no press under
    // way and broadcasts no Cancel.
    const auto pressedNode = letGo();
    if (const auto node = hovered.lock()) {
        node->fire(&Node::Handlers::release);
        if (node == pressedNode) node->fire(&Node::Handlers::click);
    }
    root_->broadcast({PointerEvent::Type::Release, at});
    hover(nullptr);  // the next press, even on the same spot, comes over its control anew
}

void Stage::hover(Node* node) {
    const auto left = hovered.lock();
    if (left.get() == node) return;
    // Set before `out` fires, then locked afresh for `over`, since an `out` handler may move the
    // hover or destroy the node.
    hovered = node == nullptr ? std::weak_ptr<Node>() : node->weak_from_this();
    if (left) left->fire(&Node::Handlers::out);
    if (const auto entered = hovered.lock()) entered->fire(&Node::Handlers::over);
}

void Stage::focus(Node* node) {
    if (const auto field = focused.lock(); field && field.get() != node) {
        field->focused = false;
        // An input method's composition goes with the keyboard, and so does a selection.
        field->compose({}, 0);
        field->selectNone();
    }
    // The cast gives null for a node of another kind, so pressing a button also takes the keyboard
    // from a field.
    focused = std::dynamic_pointer_cast<TextField>(node == nullptr ? nullptr : node->shared_from_this());
    if (const auto field = focused.lock()) field->focused = true;
}

std::shared_ptr<Node> Stage::letGo() {
    auto node = pressed.lock();
    if (node) node->held = false;
    pressed.reset();
    isDown = false;
    return node;
}

}  // namespace boots
