#pragma once

#include "playthrough/playthrough.h"

namespace boots {

/// Checks what must hold whenever the hub is shown: no player stands in two clubs, the user's own is in his
/// squad, squad and money are within bounds, the table adds up and the saved career loads. Throws
/// DriverError.
void auditCareer(const Game& game, Storage& storage);

}  // namespace boots
