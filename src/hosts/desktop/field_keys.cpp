/*
 * Turns a key press into an edit of a text field. Backspace is dealt with first; for other keys
 * the held modifiers are boiled down to a few flags, and the binding that matches both key and
 * flags exactly is carried out. A key without a binding leaves the field as it was.
 */
#include "hosts/desktop/field_keys.h"

#include "hosts/native/sdl_support.h"

namespace boots {
namespace {

enum class Edit { eraseSelection, selectAll, selectMore, selectFewer, selectNone, copy, cut, paste };

struct Binding {
    SDL_Keycode key;
    int modifiers;  ///< KMOD_CTRL, KMOD_SHIFT or none, held alone
    Edit edit;
};

// No pair of key and modifiers comes twice, so the order of the rows does not matter. A duplicate
// would never be reached, as the search stops at the first match.
constexpr Binding kBindings[] = {
    {SDLK_DELETE, KMOD_NONE, Edit::eraseSelection},
    {SDLK_a, KMOD_CTRL, Edit::selectAll},
    {SDLK_HOME, KMOD_SHIFT, Edit::selectAll},
    {SDLK_LEFT, KMOD_SHIFT, Edit::selectMore},
    {SDLK_RIGHT, KMOD_SHIFT, Edit::selectFewer},
    {SDLK_END, KMOD_SHIFT, Edit::selectNone},
    {SDLK_LEFT, KMOD_NONE, Edit::selectNone},
    {SDLK_RIGHT, KMOD_NONE, Edit::selectNone},
    {SDLK_HOME, KMOD_NONE, Edit::selectNone},
    {SDLK_END, KMOD_NONE, Edit::selectNone},
    {SDLK_c, KMOD_CTRL, Edit::copy},
    {SDLK_INSERT, KMOD_CTRL, Edit::copy},
    {SDLK_x, KMOD_CTRL, Edit::cut},
    {SDLK_DELETE, KMOD_SHIFT, Edit::cut},
    {SDLK_v, KMOD_CTRL, Edit::paste},
    {SDLK_INSERT, KMOD_SHIFT, Edit::paste},
};

/// Of the keys held with it, those that tell one binding from another: Ctrl, Shift, and Alt or the system's
/// key, which no binding has.
int modifiersOf(const SDL_Keysym& key) {
    // Either Ctrl key sets the whole KMOD_CTRL mask, so left Ctrl alone equals the table's value;
    // Shift works likewise. Caps Lock and Num Lock are left out and cannot spoil a match.
    int held = KMOD_NONE;
    if ((key.mod & KMOD_CTRL) != 0) held |= KMOD_CTRL;
    if ((key.mod & KMOD_SHIFT) != 0) held |= KMOD_SHIFT;
    // This flag is in no row, so Ctrl+Alt+V does not paste.
    if ((key.mod & (KMOD_ALT | KMOD_GUI)) != 0) held |= KMOD_ALT;
    return held;
}

// With nothing selected, the clipboard keeps what it had.
void copy(const TextField& field) {
    if (const std::string selected = field.selection(); !selected.empty())
        SDL_SetClipboardText(selected.c_str());
}

void paste(TextField& field) {
    const std::unique_ptr<char, FreedBy<SDL_free>> pasted(SDL_GetClipboardText());
    // An empty clipboard must not reach the field, where a paste could disturb the selection.
    if (pasted && *pasted != '\0') field.paste(pasted.get());
}

}  // namespace

void editField(TextField& field, const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) return field.eraseLast();  // whatever is held with it
    const int held = modifiersOf(key);
    for (const Binding& binding : kBindings) {
        if (binding.key != key.sym || binding.modifiers != held) continue;
        switch (binding.edit) {
            case Edit::eraseSelection: field.eraseSelection(); break;
            case Edit::selectAll: field.selectAll(); break;
            case Edit::selectMore: field.selectMore(1); break;
            case Edit::selectFewer: field.selectMore(-1); break;
            case Edit::selectNone: field.selectNone(); break;
            case Edit::copy: copy(field); break;
            case Edit::cut:
                // The copy comes first, since erasing takes away the very text to be copied.
                copy(field);
                field.eraseSelection();
                break;
            case Edit::paste: paste(field); break;
        }
        return;
    }
}

}  // namespace boots
