#pragma once

#include "state/game.h"
#include "state/saved_record.h"

namespace boots {

/// The 26 keys of the saved career: writes them from the game, or reads them into it, as the record is made.
/// Reading leaves alone whatever an older record lacks, and stops half way when it throws DamagedRecord.
void describeCareer(SavedRecord& record, Game& game);

}  // namespace boots
