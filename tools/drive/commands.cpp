/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON. answer
 * passes the line to carryOut, which takes the first word, looks up its handler in kCommands and
 * lets that handler take its own arguments from the same Words, so they must be read in the order
 * they are typed. A DriverError from anywhere on this path becomes a reply with ok false, while
 * other exceptions go on to the caller.
 */
#include "commands.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace boots {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a command, taken from the front.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    template <class T = std::string>
    T next(const char* what) {
        T value{};
        if (!(stream >> value)) throw DriverError(fmt::format("expected {}", what));
        return value;
    }

    // The limit holds on both sides of zero and is itself allowed: with 1e6, -1000000 passes and
    // 1000001 throws.
    double number(const char* what, double limit) {
        const auto value = next<double>(what);
        if (std::abs(value) > limit) throw DriverError(fmt::format("{} is out of range", what));
        return value;
    }

    int ticks() {
        const int count = next<int>("a number of ticks");
        if (count < 0) throw DriverError("time does not run backwards");
        return count;
    }

    // Braces evaluate from left to right, so X is taken before Y. The arguments of an ordinary
    // call would not promise that.
    Point point() { return {number("X", 1e6), number("Y", 1e6)}; }

    /// True for the first of two words, false for the second.
    bool either(const std::string& first, const std::string& second) {
        const std::string choices = first + " or " + second;
        const std::string word = next(choices.c_str());
        if (word != first && word != second) throw DriverError("expected " + choices);
        return word == first;
    }

    /// All that follows the next blank, further blanks included.
    std::string rest() {
        std::string text;
        // ignore drops just the one blank that ended the word before, so a second blank stays in
        // the text. If the line ended there, nothing is read and the text is empty, which is no
        // error.
        std::getline(stream.ignore(), text);
        return text;
    }

private:
    std::istringstream stream;
};

// The screens are a single word cut at its commas: "A,B 500" gives A and B with 500 ticks.
void until(Driver& driver, Words& words) {
    std::istringstream list(words.next("a screen"));
    std::vector<std::string> screens;
    for (std::string screen; std::getline(list, screen, ',');) screens.push_back(screen);
    driver.until(screens, words.ticks());
}

void drag(Driver& driver, Words& words) {
    // Read in a statement of its own, because two reads inside one call could happen in either
    // order and swap the controls.
    const std::string from = words.next("a control");
    driver.drag(from, words.next("a second control"));
}

void type(Driver& driver, Words& words) {
    const std::string control = words.next("a control");
    driver.type(control, words.rest());
}

void key(Driver& driver, Words& words) {
    words.either("back", "home");  // the game treats the two alike
    driver.backKey();
}

void wheel(Driver& driver, Words& words) {
    const Point at = words.point();
    driver.wheel(at, words.number("DISTANCE", 1e6));
}

// A template, so that each kind of event becomes a plain function that fits the table.
template <PointerEvent::Type Kind>
void pointer(Driver& driver, Words& words) {
    driver.pointer(Kind, words.point());
}

const std::map<std::string, void (*)(Driver&, Words&)> kCommands{
    {"tick", [](Driver& driver, Words& words) { driver.tick(words.ticks()); }},
    {"until", until},
    {"tap", [](Driver& driver, Words& words) { driver.tap(words.next("a control")); }},
    {"drag", drag},
    {"down", pointer<PointerEvent::Type::Press>},
    {"move", pointer<PointerEvent::Type::Move>},
    {"up", pointer<PointerEvent::Type::Release>},
    {"wheel", wheel},
    {"type", type},
    {"key", key},
    {"focus", [](Driver& driver, Words& words) { driver.focus(words.either("on", "off")); }},
    {"clock", [](Driver& driver, Words& words) { driver.moveClock(words.number("SECONDS", 1e11)); }},
    {"shot", [](Driver& driver, Words& words) { driver.shot(words.rest()); }},
    {"look", [](Driver&, Words&) {}},
};

// The colour is null for a control without one, and otherwise six hex digits: an rgb of 255 gives
// 0x0000FF.
Json toJson(const Control& control) {
    return {{"name", control.name},
            {"box", {control.box.x, control.box.y, control.box.w, control.box.h}},
            {"tappable", control.tappable},
            {"text", control.text},
            {"color", control.color ? Json(fmt::format("0x{:06X}", control.color->rgb)) : Json()},
            {"frame", control.frame}};
}

Json carryOut(Driver& driver, const std::string& line) {
    Words words(line);
    const std::string name = words.next("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriverError("there is no command " + name);
    command->second(driver, words);

    // The screen is asked for after the command has run, so the reply shows where it led.
    Json reply{{"ok", true}, {"screen", driver.screen()}};
    if (name == "look") {
        // Set first, so that with no controls the reply still has the key, as an empty array.
        reply["controls"] = Json::array();
        for (const Control& control : driver.look()) reply["controls"].push_back(toJson(control));
    }
    return reply;
}

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
    Json reply;
    try {
        reply = carryOut(driver, line);
    } catch (const DriverError& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // No indentation keeps the reply on one line. Bytes that are not valid UTF-8 are replaced,
    // since dump would otherwise throw, and here that is outside the try.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace boots
