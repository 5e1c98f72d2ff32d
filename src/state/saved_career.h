#pragma once

#include "platform/storage.h"
#include "state/game.h"

namespace boots {

inline constexpr const char* kSaveRecord = "Save";

/// False when the storage would not take it, in which case the career saved before is still there. A
/// damaged career that could not be set aside is tried again first, and while it stays, nothing is written.
[[nodiscard]] bool saveGame(Game& game, Storage& storage);

/// Puts the saved career into the game, ready for a loading pass. False, with the game and the storage
/// untouched, when there is none or it is damaged.
[[nodiscard]] bool loadGame(Game& game, Storage& storage);

enum class SaveState { Missing, Sound, Damaged };

/// What the start page shows of the saved career.
struct CareerPreview {
    SaveState state = SaveState::Missing;
    TeamRecord club;  ///< this and the rest only of a sound career
    int week = 0;
    CupMode cupMode;
};

/// Checks the whole record, as loading would, and changes nothing.
CareerPreview previewSavedCareer(const Database& database, Storage& storage);

/// Moves a damaged saved career to a name of its own. Until that succeeds, no save writes over it.
SetAside setAsideDamagedCareer(Game& game, Storage& storage);

}  // namespace boots
