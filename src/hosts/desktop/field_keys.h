#pragma once

#include <SDL.h>

#include "display/text_field.h"

namespace boots {

/// What a key does to the field that has the keyboard. Backspace and Delete take away the selection, or
/// Backspace the last letter; Shift with Left, Right or Home selects letters at the end, and Ctrl+A all of
/// them; Ctrl+C, Ctrl+X and Ctrl+V (or Ctrl+Insert, Shift+Delete and Shift+Insert) copy, cut and paste
/// through SDL's clipboard. Any other key that moves the caret puts it back at the end, the only place that
/// letters go.
void editField(TextField& field, const SDL_Keysym& key);

}  // namespace boots
