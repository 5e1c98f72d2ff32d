#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/motion.h"
#include "display/painter.h"

namespace boots {

inline constexpr Rect kStage{0, 0, 1136, 640};

struct PointerEvent {
    enum class Type { Press, Move, Release, Cancel };

    Type type;
    Point at;  ///< on the stage
};

/// What a control shows, for tools and tests to read.
struct Readout {
    std::string text;
    std::optional<Color> color;
    int frame = 0;
};

/// Something placed on the stage. On its own it is an invisible group or a place to tap.
///
/// Nothing needs to be told of a change: the stage paints every node on every tick and leaves the canvas
/// alone when the result is the same as before.
class Node : public std::enable_shared_from_this<Node> {
public:
    using Handler = std::function<void()>;

    explicit Node(std::string name = {}, const Rect& box = {}) : name(std::move(name)), box(box) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Makes a child, which lies over the earlier ones and lives as long as this node does.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        adopt(child);
        return *child;
    }

    /// The same, letting the box be written in braces.
    template <class T, class... Arguments>
    T& add(std::string childName, const Rect& childBox, Arguments&&... arguments) {
        auto child =
            std::make_shared<T>(std::move(childName), childBox, std::forward<Arguments>(arguments)...);
        adopt(child);
        return *child;
    }

    void adopt(std::shared_ptr<Node> child);
    void removeChildren();
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// The pointer comes onto it or leaves it. A finger comes over a control before it presses it.
    Node& onOver(Handler handler) { return wire(&Handlers::over, std::move(handler)); }
    Node& onOut(Handler handler) { return wire(&Handlers::out, std::move(handler)); }
    Node& onPress(Handler handler) { return wire(&Handlers::press, std::move(handler)); }

    /// The pointer is let go on it, wherever it was pressed.
    Node& onRelease(Handler handler) { return wire(&Handlers::release, std::move(handler)); }

    /// Pressed and let go on it.
    Node& onClick(Handler handler) { return wire(&Handlers::click, std::move(handler)); }

    Node& show(bool shown = true);
    Node& hide() { return show(false); }

    /// Fades and rises into place, `delay` ticks from now. It takes taps from the start.
    Node& enter(int delay = 0);

    /// Lets them enter a tick apart, which also spreads the making of their pictures over as many frames.
    static void enterInTurn(std::initializer_list<Node*> nodes);

    /// Its own extent, as its paint() and its children see it.
    Rect area() const { return {0, 0, box.w, box.h}; }
    Rect stageBox() const;

    /// Whether it and all that hold it are visible.
    bool isShown() const;
    bool isWithin(const Node& ancestor) const;
    bool takesTaps() const;

    /// The topmost node that takes or stops a tap at `point`, which is in the parent's units.
    Node* hitTest(Point point);

    /// Paints it and its children. The painter is in the parent's units.
    void draw(const Painter& painter) const;

    /// One tick for the children, then for itself.
    void advance();

    virtual Readout readout() const { return {.frame = frame}; }

    std::string name;  ///< empty for mere decoration
    Rect box;          ///< in the parent's units
    bool visible = true;
    bool enabled = true;  ///< false: neither it nor its children react to the pointer
    bool solid = false;   ///< stops taps from reaching what lies under it
    bool clips = false;   ///< children are cut off at its edges
    double opacity = 1;
    double scale = 1;   ///< about its middle, for pops and pulses; taps go by the unscaled box
    int frame = 0;      ///< which of several looks it shows, from 1; 0 when it has only one
    int age = 0;        ///< ticks since it was made
    bool held = false;  ///< the pointer was pressed on it and is still there

protected:
    /// In its own units, under its children.
    virtual void paint(const Painter&) const {}
    virtual void paintChildren(const Painter& painter) const;

    /// Its per-frame handler.
    virtual void tick() {}

    /// Every pointer event anywhere on the stage, after the control under the pointer has had it.
    virtual void pointerEvent(const PointerEvent&) {}

    /// A mouse wheel or a touchpad has scrolled over it, or over a child that let the scroll pass, by
    /// `distance` units: positive towards the end, as a finger dragged upwards that far. Says whether it
    /// took the scroll.
    virtual bool wheel(double /*distance*/) { return false; }

    /// The painter of something that has been entering for `ticks`.
    static Painter entering(const Painter& painter, int ticks);

private:
    friend class Stage;

    struct Handlers {
        Handler over;
        Handler out;
        Handler press;
        Handler release;
        Handler click;
    };

    Node& wire(Handler Handlers::*event, Handler handler);
    void fire(Handler Handlers::*event) const;
    void broadcast(const PointerEvent& event);

    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::unique_ptr<Handlers> handlers;
    std::optional<int> entersAt;
};

}  // namespace boots
