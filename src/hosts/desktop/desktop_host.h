#pragma once

#include "app/app.h"
#include "hosts/desktop/sdl_audio.h"
#include "hosts/native/file_storage.h"
#include "hosts/native/sdl_canvas.h"

namespace boots {

struct DesktopOptions {
    bool fullscreen = false;
    std::string saveDir;  ///< empty: the user's own folder for the game
};

/// The game in a window.
class DesktopHost final : private Device {
public:
    /// Throws, with one line to show, when there is no display or an asset is missing.
    explicit DesktopHost(const DesktopOptions& options);

    /// Until the window is closed.
    void run();

private:
    /// SDL's video system, for as long as the host lives.
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void holdAwake(bool awake) override;
    void openBrowser(const std::string& address) override { SDL_OpenURL(address.c_str()); }

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void pointer(PointerEvent::Type type, int windowX, int windowY);
    void wheel(const SDL_MouseWheelEvent& event);

    /// The renderer's pixels in a point of the window: 2 on a screen of double density.
    double pixelsPerPoint();
    /// A point of the window on the stage.
    Point toStage(double windowX, double windowY);
    /// A box of the stage in the window, in the window's points.
    SDL_Rect toWindow(const Rect& onStage);
    void followKeyboardFocus();

    const Assets assets = installedAssets();
    const BuildSettings settings = loadBuildSettings(assets);
    Video video;
    std::unique_ptr<SDL_Window, FreedBy<SDL_DestroyWindow>> window;
    RendererPtr renderer;
    SdlCanvas canvas;
    SdlAudio audio{assets};
    FileStorage storage;
    SystemClock clock;
    App app;
    bool running = true;
    SDL_Rect inputPlace{};  ///< last given to the input method, in the window's points
};

}  // namespace boots
