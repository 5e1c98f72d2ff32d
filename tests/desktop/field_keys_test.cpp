#include "hosts/desktop/field_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "hosts/native/sdl_support.h"

namespace boots {
namespace {

/// A key, or text that the keyboard types.
struct Step {
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 modifiers = KMOD_NONE;
    const char* typed = nullptr;
};

constexpr Step key(SDL_Keycode key) {
    return {key};
}
constexpr Step ctrl(SDL_Keycode key) {
    return {key, KMOD_LCTRL};
}
constexpr Step shift(SDL_Keycode key) {
    return {key, KMOD_RSHIFT};
}
constexpr Step typing(const char* text) {
    return {SDLK_UNKNOWN, KMOD_NONE, text};
}

/// SDL's clipboard, which needs its video system: without a display, its own store.
class FieldKeys : public testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    static std::string clipboard() {
        const std::unique_ptr<char, FreedBy<SDL_free>> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }
};

TEST_F(FieldKeys, SelectReplaceCopyCutAndPasteAtTheEndOfTheText) {
    struct Case {
        const char* text;
        const char* clipboard;
        std::vector<Step> steps;
        const char* result;
        const char* selection;
        const char* clipboardAfter;
    };
    const Case cases[] = {
        {"Marlow", "", {ctrl(SDLK_a), typing("Okafor")}, "Okafor", "", ""},
        {"Marlow", "", {ctrl(SDLK_a), key(SDLK_BACKSPACE)}, "", "", ""},
        {"Marlow", "", {ctrl(SDLK_a)}, "Marlow", "Marlow", ""},
        {"Ada Okafr", "", {shift(SDLK_LEFT), shift(SDLK_LEFT), typing("for")}, "Ada Okafor", "", ""},
        {"Marlow", "", {shift(SDLK_HOME), key(SDLK_DELETE)}, "", "", ""},
        {"Marlow", "", {key(SDLK_DELETE), key(SDLK_BACKSPACE)}, "Marlo", "", ""},
        // Any other move puts the caret back at the end.
        {"Marlow", "", {shift(SDLK_LEFT), key(SDLK_LEFT), typing("e")}, "Marlowe", "", ""},
        {"Marlow", "", {ctrl(SDLK_a), shift(SDLK_END), key(SDLK_BACKSPACE)}, "Marlo", "", ""},
        {"Marlow",
         "",
         {shift(SDLK_LEFT), shift(SDLK_LEFT), shift(SDLK_LEFT), shift(SDLK_RIGHT)},
         "Marlow",
         "ow",
         ""},
        // A letter with its marks, or a flag, is selected whole.
        {"Abc\U0001F1E9\U0001F1EA", "", {shift(SDLK_LEFT), key(SDLK_DELETE)}, "Abc", "", ""},
        {"Mu\u0308n", "", {shift(SDLK_LEFT), shift(SDLK_LEFT)}, "Mu\u0308n", "u\u0308n", ""},
        // The clipboard.
        {"Marlow", "", {shift(SDLK_LEFT), shift(SDLK_LEFT), ctrl(SDLK_x)}, "Marl", "", "ow"},
        {"Marlow", "x", {ctrl(SDLK_a), ctrl(SDLK_c), ctrl(SDLK_v)}, "Marlow", "", "Marlow"},
        {"Marlow",
         "x",
         {ctrl(SDLK_a), ctrl(SDLK_INSERT), key(SDLK_END), shift(SDLK_INSERT)},
         "MarlowMarlow",
         "",
         "Marlow"},
        {"Marlow", "x", {ctrl(SDLK_a), shift(SDLK_DELETE)}, "", "", "Marlow"},
        {"Marlow", "x", {ctrl(SDLK_c), ctrl(SDLK_x)}, "Marlow", "", "x"},  // nothing selected, nothing copied
        // A paste is cleaned as a typed text is: a line break becomes a blank, and it is cut at the limit.
        {"", "Ada\r\nOkafor\n\tJr", {ctrl(SDLK_v)}, "Ada Okafor Jr", "", "Ada\r\nOkafor\n\tJr"},
        {"Marlow",
         "Okafor-Ekwueme-Nwosu",
         {ctrl(SDLK_a), ctrl(SDLK_v)},
         "Okafor-Ekwueme-N",
         "",
         "Okafor-Ekwueme-Nwosu"},
        {"Abcdefghijklmno", "e\u0301", {shift(SDLK_INSERT)}, "Abcdefghijklmnoé", "", "e\u0301"},
        {"Abcdefghijklmno", "q\u0301", {shift(SDLK_INSERT)}, "Abcdefghijklmno", "", "q\u0301"},
        // Keys held with Alt are not the field's, but Backspace erases whatever is held with it.
        {"Marlow", "", {{SDLK_a, KMOD_LCTRL | KMOD_LALT}, key(SDLK_BACKSPACE)}, "Marlo", "", ""},
        {"Marlow",
         "",
         {ctrl(SDLK_BACKSPACE), {SDLK_BACKSPACE, KMOD_LALT}, shift(SDLK_BACKSPACE)},
         "Mar",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SDL_SetClipboardText(c.clipboard);
        TextField field("txtFName", {0, 0, 300, 50}, TextStyle{}, c.text, 16);
        for (const Step& step : c.steps) {
            if (step.typed != nullptr) {
                field.type(step.typed);
            } else {
                SDL_Keysym pressed{};
                pressed.sym = step.key;
                pressed.mod = step.modifiers;
                editField(field, pressed);
            }
        }
        EXPECT_EQ(field.text, c.result) << c.text << " " << c.clipboard;
        EXPECT_EQ(field.selection(), c.selection) << c.text;
        EXPECT_EQ(clipboard(), c.clipboardAfter) << c.text;
    }
}

}  // namespace
}  // namespace boots
