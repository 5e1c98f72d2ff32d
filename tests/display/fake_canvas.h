/*
 * Takes the place of the drawing device in the display tests and gives them a stage to act on. The
 * canvas paints nothing: it hands out numbered images, keeps the set still held and records the
 * last frame and SVG. The fixture sends pointer events to the stage, and handlers made by note
 * write to one log, so a test can compare the order of events as a single string.
 */
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/text.h"
#include "display/stage.h"
#include "support/fixtures.h"

namespace boots {

/// Every character is half an em wide. Fails the test if an image is drawn after its release.
struct FakeCanvas final : Canvas {
    double density = 1;
    int framesShown = 0;
    ImageId imagesMade = 0;
    std::set<ImageId> imagesHeld;
    std::string lastSvg;
    std::vector<DrawCommand> lastFrame;

    double pixelsPerUnit() const override { return density; }
    // Widths are in ems, whatever the font: ten characters give 5, which is 200 at size 40.
    double textWidth(const std::string& text, Font) override { return characterCount(text) * 0.5; }
    Image rasteriseText(const std::string&, Font, double, double, std::uint32_t) override {
        return hold(10, 10);
    }
    Image compose(std::span<const DrawCommand>, int width, int height) override {
        return hold(width, height);
    }
    void release(ImageId image) override { imagesHeld.erase(image); }

    Image rasteriseSvg(const std::string& svg, int width, int height) override {
        lastSvg = svg;
        return hold(width, height);
    }

    void present(std::span<const DrawCommand> commands) override {
        ++framesShown;
        lastFrame.assign(commands.begin(), commands.end());
        for (const DrawCommand& command : commands) {
            EXPECT_TRUE(command.image == kNoImage || imagesHeld.contains(command.image));
        }
    }

    Image hold(int width, int height) {
        // Numbers start at 1 and are not reused, so a released image cannot be mistaken for a
        // later one.
        imagesHeld.insert(++imagesMade);
        return {imagesMade, width, height};
    }
};

class OnStage : public testing::Test {
protected:
    void press(double x, double y) { stage.pointer({PointerEvent::Type::Press, {x, y}}); }
    void move(double x, double y) { stage.pointer({PointerEvent::Type::Move, {x, y}}); }
    void release(double x, double y) { stage.pointer({PointerEvent::Type::Release, {x, y}}); }

    Node::Handler note(const std::string& event) {
        return [this, event] { log += event + ' '; };
    }

    /// A control that notes all that happens to it.
    Node& addWitness(Node& parent, const std::string& name, const Rect& box) {
        return parent.add<Node>(name, box)
            .onOver(note(name + ".over"))
            .onPress(note(name + ".press"))
            .onRelease(note(name + ".release"))
            .onClick(note(name + ".click"));
    }

    FakeCanvas canvas;
    // Declared after the canvas it draws on, since members are built in this order and destroyed
    // in reverse.
    Stage stage{canvas, testAssets()};
    Node& root = stage.root();
    std::string log;
};

}  // namespace boots
