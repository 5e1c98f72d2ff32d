#pragma once

#include "display/text_field.h"

namespace boots {

/// All that is on show. Hands the pointer and the keyboard to the right node, and the picture to the canvas.
class Stage {
public:
    Stage(Canvas& canvas, const Assets& assets) : canvas(canvas), cache(canvas), library(assets) {}

    Node& root() { return *root_; }

    void pointer(const PointerEvent& event);

    /// Hands a scroll of the wheel to the node under the pointer, or the nearest that holds it and takes it.
    void wheel(Point at, double distance);

    /// Forgets the press under way, so that what has just appeared under the finger gets no release.
    void dropGesture();

    /// The field that has the keyboard, if any has.
    TextField* focusedField() const;
    void endEditing() { focus(nullptr); }

    /// Shows the stage on the canvas, unless it looks just as it did last time. Says whether it drew.
    bool draw();

    /// The canvas has lost its picture, so the next draw() must draw.
    void forgetPicture() { shown.clear(); }

    /// It has lost its images too.
    void forgetImages();

    double textWidth(std::string_view text, const TextStyle& style);

private:
    void moveTo(Point at);
    void press(Point at);
    void release(Point at);
    void hover(Node* node);
    void focus(Node* node);
    std::shared_ptr<Node> letGo();

    Canvas& canvas;
    ImageCache cache;
    ArtLibrary library;
    std::shared_ptr<Node> root_ = std::make_shared<Node>("", kStage);

    std::vector<DrawCommand> commands;
    std::vector<DrawCommand> shown;
    double shownPixelsPerUnit = 0;

    bool isDown = false;
    std::weak_ptr<Node> hovered;
    std::weak_ptr<Node> pressed;
    std::weak_ptr<TextField> focused;
};

}  // namespace boots
