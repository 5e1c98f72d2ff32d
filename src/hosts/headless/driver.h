#pragma once

#include "app/app.h"
#include "display/survey.h"
#include "hosts/headless/headless_devices.h"
#include "hosts/native/sdl_canvas.h"

namespace boots {

/// What was asked cannot be done on the screen as it stands.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A visible control, as the driver finds it.
struct Control {
    std::string name;  ///< dotted: "btnsFomation.btnPly9"
    Rect box;          ///< on the stage
    bool tappable = false;
    std::string text;
    std::optional<Color> color;
    int frame = 0;
};

struct DriverOptions {
    std::uint64_t seed = 1;
    std::vector<std::pair<std::string, std::string>> settings;  ///< in place of those in settings.json
    double pixelsPerUnit = 1;
};

/// The real game with no window, worked through the real hit test and drawn by the real renderer. Time
/// passes only by tick(), until() and the one tick after each input. A control goes by its whole dotted
/// name, or by as much of the end of it as tells it from the rest.
class Driver {
public:
    explicit Driver(Storage& storage, const DriverOptions& options = {});

    std::string_view screen() const { return app.timeline().run().page; }

    void tick(int count = 1);

    /// Ticks until one of the screens shows.
    void until(const std::vector<std::string>& screens, int maxTicks = 1000);
    void until(const char* wanted, int maxTicks = 1000) { until(std::vector<std::string>{wanted}, maxTicks); }

    void tap(std::string_view control);
    void tapAt(Point at);
    void drag(std::string_view from, std::string_view to);
    void pointer(PointerEvent::Type type, Point at);

    /// Turns the wheel over `at` by `distance` stage units, positive towards the end of a list.
    void wheel(Point at, double distance);

    /// Replaces the text of a field.
    void type(std::string_view control, std::string_view text);

    void backKey();
    void focus(bool hasFocus);
    void moveClock(double seconds);

    std::vector<Control> look();
    bool shows(std::string_view control);
    Control control(std::string_view name);
    std::string text(std::string_view name) { return control(name).text; }

    /// A point at which a finger would reach the control.
    Point tapPoint(std::string_view control);

    void shot(const std::string& pngFile);

    /// What the screen shows under a control, row by row, in 0xRRGGBB.
    std::vector<std::uint32_t> pixelsOf(std::string_view control);

    Game& game() { return app.game(); }

    SilentAudio audio;
    IdleDevice device;
    ManualClock clock;

private:
    Node& root() { return app.stage().root(); }
    NamedNode find(std::string_view name);
    Control describe(const NamedNode& found);

    const Assets assets = installedAssets();
    SurfacePtr surface;
    RendererPtr renderer;
    SdlCanvas canvas;

public:
    App app;
};

}  // namespace boots
