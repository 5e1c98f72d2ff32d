#pragma once

#include "display/stage.h"

namespace boots {

/// What a run of frames shows. Its constructor is its set-up.
class Page : public Node {
public:
    Page() : Node("", kStage) {}

    /// The set-up of one frame, for a page that plays through several. Runs for the first frame too.
    virtual void frameReached(int /*frame*/) {}
};

/// Scenes of numbered frames, and the page that stands on the current one.
class Timeline {
public:
    /// Frames of one scene that show one page. A run of several frames plays, one a tick, and then on into
    /// the next run; a run of one frame stands still until something moves the timeline.
    struct Run {
        std::string_view page;
        std::string_view scene;
        int firstFrame;
        int lastFrame;
        std::function<std::shared_ptr<Page>()> make;
    };

    /// The pages are shown in `holder`, one at a time.
    Timeline(Stage& stage, Node& holder) : stage(stage), holder(holder) {}

    void setRuns(std::vector<Run> all) { runs = std::move(all); }

    /// Takes effect at the next settle(), so a page outlives the handler that leaves it.
    void moveTo(int run, std::optional<int> frame = {});

    /// Calls `action` that many ticks from now, whatever page is shown by then.
    void after(int ticks, Node::Handler action);

    /// The start of a tick: a run that plays steps to its next frame, and timers fall due.
    void advance();

    /// Runs the set-up of the frame reached, and of any frame that this set-up moves on to.
    void settle();

    const Run& run() const { return runs[current.run]; }
    int frame() const { return current.frame; }
    Page* page() const { return page_.get(); }

private:
    struct Place {
        int run = 0;
        int frame = 0;
    };

    struct Timer {
        int ticksLeft;
        Node::Handler action;
    };

    bool plays() const { return page_ && run().lastFrame > run().firstFrame; }
    void arrive(Place place);

    Stage& stage;
    Node& holder;
    std::vector<Run> runs;
    Place current;
    std::optional<Place> pending;
    std::shared_ptr<Page> page_;
    std::vector<Timer> timers;
};

}  // namespace boots
