#pragma once

#include "display/node.h"

namespace boots {

/// A text that fits itself into its box.
class Label : public Node {
public:
    Label(std::string name, const Rect& box, const TextStyle& style, std::string text = {})
        : Node(std::move(name), box), text(std::move(text)), style(style) {}

    Readout readout() const override { return {text, style.color, frame}; }

    std::string text;
    TextStyle style;

protected:
    void paint(const Painter& painter) const override { painter.text(text, area(), style); }
};

/// A picture, as large as fits its box.
class Picture : public Node {
public:
    Picture(std::string name, const Rect& box, Art art) : Node(std::move(name), box), art(std::move(art)) {}

    Art art;
    Pose pose;

protected:
    void paint(const Painter& painter) const override { painter.picture(art, area(), pose); }
};

/// Whatever a function paints, in the node's own units.
class Drawing : public Node {
public:
    Drawing(std::string name, const Rect& box, Painter::Painting painting)
        : Node(std::move(name), box), painting(std::move(painting)) {}

protected:
    void paint(const Painter& painter) const override { painting(painter); }

private:
    Painter::Painting painting;
};

/// A picture of several frames, counted from 1, which stands on one or plays through them.
class Clip : public Node {
public:
    using FramePainting = std::function<void(const Painter&, int frame)>;

    Clip(std::string name, const Rect& box, FramePainting painting, int firstShown = 1)
        : Node(std::move(name), box), painting(std::move(painting)) {
        frame = firstShown;
    }

    /// Shows `first` now and one more on each tick, up to `last`.
    void play(int first, int last) {
        frame = first;
        playsTo = last;
    }

    void stopAt(int shown) { play(shown, 0); }
    bool isPlaying() const { return frame < playsTo; }

protected:
    void paint(const Painter& painter) const override { painting(painter, frame); }

    void tick() override {
        if (isPlaying()) ++frame;
    }

private:
    FramePainting painting;
    int playsTo = 0;
};

/// A control that gives way under the pointer: down in two ticks and up in four. Its children go with it.
class Pressable : public Node {
public:
    using Node::Node;

    static constexpr double kTravel = 4;

    /// 0 at rest .. 1 fully down.
    double depth() const { return held ? std::max(sunk, 0.5) : sunk; }

protected:
    void tick() override { sunk = std::clamp(sunk + (held ? 0.5 : -0.25), 0.0, 1.0); }

    void paintChildren(const Painter& painter) const override {
        Node::paintChildren(painter.translated({0, depth() * kTravel}));
    }

private:
    double sunk = 0;
};

}  // namespace boots
