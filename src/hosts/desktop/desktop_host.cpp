/*
 * Runs the game in an SDL window. Each pass of the loop hands the waiting events to the app, ticks
 * it once, brings SDL's text input into line with the focused field and draws the stage. Mouse
 * positions come in window points and become stage units before the app sees them, while the
 * caret's box goes the other way for the input method. Both conversions ask for the viewport and
 * the pixel density afresh, so they hold after a resize.
 */
#include "hosts/desktop/desktop_host.h"

#include <SDL_image.h>

#include <random>
#include <thread>
#include <tuple>

#include "hosts/desktop/field_keys.h"

namespace boots {
namespace {

using Steady = std::chrono::steady_clock;
// The second is first put in the clock's own fine unit: whole seconds divided by any rate above
// one would come to zero.
constexpr Steady::duration kTick = Steady::duration(std::chrono::seconds(1)) / kTicksPerSecond;

/// How far a notch of a mouse wheel scrolls, in the window's points. A touchpad sends fractions of a notch.
constexpr double kPointsPerNotch = 52;

SDL_Window* openWindow(const DesktopOptions& options, const Assets& assets) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
    const auto width = static_cast<int>(kStage.w);
    const auto height = static_cast<int>(kStage.h);
    SDL_Window* window = made(SDL_CreateWindow("Boots & Clipboard", SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, width, height, flags),
                              "open a window");
    SDL_SetWindowMinimumSize(window, width / 4, height / 4);
    // The icon is optional: if it cannot be loaded, the window opens without one. SDL copies the
    // picture, so the surface may go at once.
    if (const SurfacePtr icon{IMG_Load(assets.pathOf("art/logo/icon.svg").c_str())})
        SDL_SetWindowIcon(window, icon.get());
    return window;
}

// SDL's path must be released with SDL_free, so it is held in a smart pointer while its text is
// copied into the returned string.
std::string saveFolder(const DesktopOptions& options) {
    if (!options.saveDir.empty()) return options.saveDir;
    const std::unique_ptr<char, FreedBy<SDL_free>> folder(made(
        SDL_GetPrefPath("", "boots-and-clipboard"), "find a folder for the saved career (try --save-dir)"));
    return folder.get();
}

}  // namespace

// The hints come before SDL_Init, because that is where SDL picks its video driver.
DesktopHost::Video::Video() {
#ifdef __linux__
    // Left to itself, SDL would settle for a display that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm");
#endif
    // SDL would otherwise hold the screen saver off from the start. With this it may run until
    // holdAwake(true).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An input method's composition of any length comes whole, in SDL_TEXTEDITING_EXT.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
    }
}

// Members are built in the order of their declaration, not of this list: the assets come before
// the window that takes its icon from them, and SDL's video before the window and renderer. They
// are destroyed in reverse, so SDL_Quit runs after both are gone. Moving a declaration can break
// this.
DesktopHost::DesktopHost(const DesktopOptions& options)
    : window(openWindow(options, assets)),
      renderer(made(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE), "draw in the window")),
      canvas(renderer.get(), kStage),
      storage(saveFolder(options)),
      app({canvas, audio, storage, *this, clock}, assets, settings, std::random_device{}()) {}

void DesktopHost::run() {
    for (Steady::time_point due = Steady::now(); running;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        app.tick();
        // After the tick, since the tick may itself have changed which field has the focus.
        followKeyboardFocus();
        // A minimized window goes on ticking; only the drawing is left out.
        if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0) app.draw();

        // One step a frame: time that was lost is not made up for.
        due = std::max(due + kTick, Steady::now());
        // The deadline is counted from the last one, so a slightly late waking does not add up.
        // Were a tick 40 ms, a pass of 30 ms would sleep for 10; a pass of 60 ms would not sleep,
        // and the next deadline would be counted from its end.
        std::this_thread::sleep_until(due);
    }
}

void DesktopHost::holdAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

/// SDL turns the first finger on a touch screen into the left mouse button.
void DesktopHost::handle(const SDL_Event& event) {
    using Type = PointerEvent::Type;
    switch (event.type) {
        case SDL_QUIT: running = false; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEMOTION: pointer(Type::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: wheel(event.wheel); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Presses and releases of the other buttons are both dropped, so the app sees only the
            // left button's.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer(event.button.state == SDL_PRESSED ? Type::Press : Type::Release, event.button.x,
                    event.button.y);
            break;
        case SDL_TEXTINPUT:
            if (TextField* field = app.stage().focusedField()) field->type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (TextField* field = app.stage().focusedField())
                field->compose(event.edit.text, event.edit.start);
            break;
        case SDL_TEXTEDITING_EXT:
            if (TextField* field = app.stage().focusedField())
                field->compose(event.editExt.text, event.editExt.start);
            // SDL leaves this text to whoever takes the event, so it is freed even when no field
            // has the focus.
            SDL_free(event.editExt.text);
            break;
        // The renderer has lost what its textures held, so the stage must let go of its images
        // before it draws again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: app.stage().forgetImages(); break;
        default: break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.focusChanged(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: app.focusChanged(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: app.stage().forgetPicture(); break;
        default: break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    TextField* field = app.stage().focusedField();
    // An Enter that accepts a composition must not end the editing too, nor an Escape that drops
    // one go back a screen.
    if (field != nullptr && !field->composition().empty()) return;  // the keys are the input method's
    // Repeats are passed over, so holding the key down goes back once and not through several
    // screens.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && event.repeat == 0) app.backKey();
    if (field != nullptr) editField(*field, event.keysym);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) app.stage().endEditing();
}

void DesktopHost::pointer(PointerEvent::Type type, int windowX, int windowY) {
    app.pointer({type, toStage(windowX, windowY)});
    // A press may move the focus, so text input is switched here and does not wait for the tick.
    followKeyboardFocus();
}

/// SDL counts the turn away from the user as positive, which scrolls towards the top of a list.
void DesktopHost::wheel(const SDL_MouseWheelEvent& event) {
    // With a flipped wheel SDL reports the opposite sign; this turns it back.
    const double notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    // Taking one converted point from another cancels the viewport's offset and leaves the scale
    // alone. At 2 pixels a point and 4 pixels a unit, one notch is 52 * 2 / 4 = 26 units.
    const double distance = toStage(0, notches * kPointsPerNotch).y - toStage(0, 0).y;
    app.wheel(toStage(event.mouseX, event.mouseY), -distance);
}

double DesktopHost::pixelsPerPoint() {
    int windowWidth = 0;
    int pixelWidth = 0;
    SDL_GetWindowSize(window.get(), &windowWidth, nullptr);
    SDL_GetRendererOutputSize(renderer.get(), &pixelWidth, nullptr);
    return static_cast<double>(pixelWidth) / windowWidth;
}

// From points to pixels, then from the viewport's corner, then to units. At density 2, with the
// viewport at 100 and 4 pixels a unit, 250 becomes 500, then 400, then 100. Nothing is clamped: a
// point outside the viewport gives a position off the stage.
Point DesktopHost::toStage(double windowX, double windowY) {
    const SDL_Rect stage = canvas.viewport();
    const double density = pixelsPerPoint();
    return Point{windowX * density - stage.x, windowY * density - stage.y} / canvas.pixelsPerUnit();
}

// The inverse of toStage, rounded to whole points: with the same numbers, 100 units give (100 +
// 400) / 2 = 250.
SDL_Rect DesktopHost::toWindow(const Rect& onStage) {
    const SDL_Rect stage = canvas.viewport();
    const double density = pixelsPerPoint();
    const auto inWindow = [&](double offset, double units) {
        return static_cast<int>(std::lround((offset + units * canvas.pixelsPerUnit()) / density));
    };
    const int left = inWindow(stage.x, onStage.x);
    const int top = inWindow(stage.y, onStage.y);
    // The size is the difference of the rounded edges, so the right and bottom edges land where
    // they would if converted by themselves.
    return {left, top, inWindow(stage.x, onStage.right()) - left, inWindow(stage.y, onStage.bottom()) - top};
}

/// An input method puts its window by the caret of the field being edited, as it would in any other program.
void DesktopHost::followKeyboardFocus() {
    const TextField* field = app.stage().focusedField();
    if (field != nullptr) {
        // The caret is measured within its field, so the field's own place on the stage is added
        // first.
        SDL_Rect place = toWindow(field->caret().moved(field->stageBox().origin()));
        // SDL is told only when the box has changed, though this runs on every pass and after
        // every pointer event.
        if (std::tie(place.x, place.y, place.w, place.h) !=
            std::tie(inputPlace.x, inputPlace.y, inputPlace.w, inputPlace.h)) {
            SDL_SetTextInputRect(&place);
            inputPlace = place;
        }
    }
    const bool wanted = field != nullptr;
    // SDL is asked for its state because text input can already be on when the video system
    // starts.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace boots
