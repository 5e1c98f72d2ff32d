/*
 * Plays the app without a window. Controls are looked up by name in the stage's tree, input is
 * sent to the points where they can be reached, and the outcome is read back from the nodes or
 * from the pixels of a surface in memory. Ticking does not draw: the surface is brought up to date
 * only when a picture or pixels are asked for. A lookup that fails throws DriverError, with the
 * current screen or the rival names in its message.
 */
#include "hosts/headless/driver.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

namespace boots {
namespace {

using Type = PointerEvent::Type;

// The format gives each pixel 32 bits with the colour in the low 24, which pixelsOf() relies on.
SDL_Surface* createSurface(double pixelsPerUnit) {
    return made(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(kStage.w * pixelsPerUnit)),
                                               static_cast<int>(std::lround(kStage.h * pixelsPerUnit)), 32,
                                               SDL_PIXELFORMAT_RGB888),
                "make a surface");
}

BuildSettings settingsFor(const Assets& assets, const DriverOptions& options) {
    BuildSettings settings = loadBuildSettings(assets);
    for (const auto& [name, value] : options.settings) settings.set(name, value);
    return settings;
}

}  // namespace

// The renderer draws into the surface and the app onto the canvas, so each is declared after what
// it uses and destroyed before it. The app stands last in the class for this reason.
Driver::Driver(Storage& storage, const DriverOptions& options)
    : surface(createSurface(options.pixelsPerUnit)),
      renderer(made(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer")),
      canvas(renderer.get(), kStage),
      app({canvas, audio, storage, device, clock}, assets, settingsFor(assets, options), options.seed) {}

void Driver::tick(int count) {
    for (int i = 0; i < count; ++i) app.tick();
}

void Driver::until(const std::vector<std::string>& screens, int maxTicks) {
    // The screen is looked at before each tick and once more after the last. A screen already
    // showing costs no tick; with maxTicks 3 there are up to four looks and three ticks.
    for (int ticks = 0; std::find(screens.begin(), screens.end(), screen()) == screens.end(); ++ticks) {
        if (ticks >= maxTicks) {
            throw DriverError(fmt::format("still on {} after {} ticks, not on {}", screen(), maxTicks,
                                          fmt::join(screens, " or ")));
        }
        tick();
    }
}

void Driver::tap(std::string_view control) {
    tapAt(tapPoint(control));
}

void Driver::tapAt(Point at) {
    // No tick falls between press and release, so a whole tap takes one tick.
    app.pointer({Type::Press, at});
    pointer(Type::Release, at);
}

void Driver::drag(std::string_view from, std::string_view to) {
    // The start is looked up before the press is sent, so a missing control leaves the pointer
    // untouched.
    app.pointer({Type::Press, tapPoint(from)});
    try {
        const Point end = tapPoint(to);  // it may have appeared with the press
        app.pointer({Type::Move, end});
        pointer(Type::Release, end);
    } catch (const DriverError&) {
        // The press has already gone in; the cancel keeps it from being held into the next input.
        app.pointer({Type::Cancel, {}});
        throw;
    }
}

void Driver::pointer(Type type, Point at) {
    app.pointer({type, at});
    tick();
}

void Driver::wheel(Point at, double distance) {
    app.wheel(at, distance);
    tick();
}

void Driver::type(std::string_view control, std::string_view text) {
    // Checked before the tap, so that a wrong name does not press some other kind of control.
    if (dynamic_cast<TextField*>(find(control).node) == nullptr) {
        throw DriverError(fmt::format("{} is not a text field", control));
    }
    const Point at = tapPoint(control);
    app.pointer({Type::Press, at});
    app.pointer({Type::Release, at});
    // The text goes to whichever field has the focus after the tap.
    if (TextField* field = app.stage().focusedField()) field->replaceText(text);
    tick();
}

void Driver::backKey() {
    app.backKey();
    tick();
}

void Driver::focus(bool hasFocus) {
    app.focusChanged(hasFocus);
    tick();
}

void Driver::moveClock(double seconds) {
    // The clock counts milliseconds: 1.5 seconds add 1500. However far it jumps, just one tick
    // follows.
    clock.time += std::llround(seconds * 1000);
    tick();
}

std::vector<Control> Driver::look() {
    std::vector<Control> controls;
    for (const NamedNode& found : visibleControls(root())) controls.push_back(describe(found));
    return controls;
}

bool Driver::shows(std::string_view control) {
    // A name that fits several controls counts as shown here, though find() would refuse it.
    return !controlsNamed(root(), control).empty();
}

Control Driver::control(std::string_view name) {
    return describe(find(name));
}

Point Driver::tapPoint(std::string_view control) {
    if (const std::optional<Point> at = tapPointOf(root(), *find(control).node)) return *at;
    throw DriverError(fmt::format("{} is covered or takes no taps on {}", control, screen()));
}

void Driver::shot(const std::string& pngFile) {
    app.draw();
    if (IMG_SavePNG(surface.get(), pngFile.c_str()) != 0) {
        throw DriverError(fmt::format("cannot write {}: {}", pngFile, SDL_GetError()));
    }
}

std::vector<std::uint32_t> Driver::pixelsOf(std::string_view control) {
    // The box is in stage units. Its left and top edges are included and its right and bottom ones
    // are not: at scale 2, a box from 10.3 to 12 covers columns 21 to 23.
    const Rect box = find(control).node->stageBox();
    app.draw();
    const double scale = surface->w / kStage.w;
    const auto pixel = [scale](double units, int most) {
        // Clamping keeps the loops inside the surface: a control partly off the stage gives only
        // the part that shows, and one wholly outside gives no pixels.
        return std::clamp(static_cast<int>(std::lround(units * scale)), 0, most);
    };
    std::vector<std::uint32_t> pixels;
    for (int y = pixel(box.y, surface->h); y < pixel(box.bottom(), surface->h); ++y) {
        // The pitch is a row's length in bytes and may include padding, so the row is found in
        // bytes before it is read as pixels.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = pixel(box.x, surface->w); x < pixel(box.right(), surface->w); ++x) {
            // The top byte carries no colour, and is cleared so that equal colours compare equal.
            pixels.push_back(row[x] & 0xFFFFFF);
        }
    }
    return pixels;
}

// Exactly one match will do. An ambiguous name is refused rather than settled by the order of the
// tree, and the message gives the first two candidates.
NamedNode Driver::find(std::string_view name) {
    std::vector<NamedNode> matches = controlsNamed(root(), name);
    if (matches.empty()) throw DriverError(fmt::format("{} is not shown on {}", name, screen()));
    if (matches.size() > 1) {
        throw DriverError(fmt::format("{} could be {} or {}", name, matches[0].name, matches[1].name));
    }
    return std::move(matches.front());
}

Control Driver::describe(const NamedNode& found) {
    Readout readout = found.node->readout();
    return {.name = found.name,
            .box = found.node->stageBox(),
            .tappable = found.node->takesTaps() && tapPointOf(root(), *found.node).has_value(),
            .text = std::move(readout.text),
            .color = readout.color,
            .frame = readout.frame};
}

}  // namespace boots
