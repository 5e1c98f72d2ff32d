// What the page asks of the game.

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "base/text.h"
#include "display/survey.h"
#include "hosts/web/web_devices.h"

namespace boots {
namespace {

struct WebHost {
    explicit WebHost(std::uint64_t seed)
        : app({canvas, audio, storage, device, clock}, assets, loadBuildSettings(assets), seed) {}

    Assets assets{"assets"};
    WebCanvas canvas;
    WebAudio audio{assets};
    WebStorage storage;
    WebDevice device;
    SystemClock clock;
    App app;
    std::string reply;  ///< stays put while the page reads it
};

/// Lives as long as the page does.
WebHost* host = nullptr;

const char* describe(const Node* node) {
    if (node == nullptr) return "null";
    const Rect box = node->stageBox();
    const nlohmann::json control{
        {"name", node->name}, {"box", {box.x, box.y, box.w, box.h}}, {"text", node->readout().text}};
    host->reply = control.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return host->reply.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void gameStart(std::uint32_t seed) {
    host = new WebHost(seed);
}

EMSCRIPTEN_KEEPALIVE void gameFrame() {
    host->app.tick();
    host->app.draw();
}

EMSCRIPTEN_KEEPALIVE void gameRedraw(bool imagesLost) {
    if (imagesLost) host->app.stage().forgetImages();
    host->app.stage().forgetPicture();
    host->app.draw();
}

EMSCRIPTEN_KEEPALIVE void gamePointer(PointerEvent::Type type, double x, double y) {
    host->app.pointer({type, {x, y}});
}

EMSCRIPTEN_KEEPALIVE void gameWheel(double x, double y, double distance) {
    host->app.wheel({x, y}, distance);
}

EMSCRIPTEN_KEEPALIVE void gameBackKey() {
    host->app.backKey();
}

EMSCRIPTEN_KEEPALIVE void gameFocus(bool hasFocus) {
    host->app.focusChanged(hasFocus);
}

EMSCRIPTEN_KEEPALIVE bool gameInMatch() {
    return host->app.timeline().run().scene == "match";
}

/// The field that has the keyboard, as JSON.
EMSCRIPTEN_KEEPALIVE const char* gameField() {
    return describe(host->app.stage().focusedField());
}

EMSCRIPTEN_KEEPALIVE void gameType(const char* text) {
    if (TextField* field = host->app.stage().focusedField()) field->replaceText(text);
}

EMSCRIPTEN_KEEPALIVE void gameEndEditing() {
    host->app.stage().endEditing();
}

// These let a test see what a player would.

EMSCRIPTEN_KEEPALIVE const char* gameScreen() {
    host->reply = host->app.timeline().run().page;
    return host->reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gameControl(const char* name) {
    const std::vector<NamedNode> found = controlsNamed(host->app.stage().root(), name);
    return describe(found.empty() ? nullptr : found.front().node);
}

/// The capitals that the game's headlines make of a text, for a test to set beside the browser's.
EMSCRIPTEN_KEEPALIVE const char* gameCapitals(const char* text) {
    host->reply = upperCase(text);
    return host->reply.c_str();
}
}

}  // namespace boots
