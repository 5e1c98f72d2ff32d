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

nlohmann::json described(const Node& node) {
    const Rect box = node.stageBox();
    return {{"name", node.name}, {"box", {box.x, box.y, box.w, box.h}}, {"text", node.readout().text}};
}

const char* reply(const nlohmann::json& said) {
    host->reply = said.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return host->reply.c_str();
}

const char* describe(const Node* node) {
    return node == nullptr ? "null" : reply(described(*node));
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

/// The field that has the keyboard, as JSON, with its selection.
EMSCRIPTEN_KEEPALIVE const char* gameField() {
    const TextField* field = host->app.stage().focusedField();
    if (field == nullptr) return "null";
    nlohmann::json said = described(*field);
    said["selection"] = field->selection();
    return reply(said);
}

EMSCRIPTEN_KEEPALIVE void gameType(const char* text) {
    if (TextField* field = host->app.stage().focusedField()) field->replaceText(text);
}

/// What the input has selected, which the field keeps where it is the end of the text.
EMSCRIPTEN_KEEPALIVE void gameSelect(const char* ending) {
    if (TextField* field = host->app.stage().focusedField()) field->selectEnding(ending);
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
