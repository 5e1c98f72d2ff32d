#pragma once

#include "playthrough/playthrough.h"

namespace boots {

/// Saved careers of both modes, early and late, made by playing.
std::vector<std::string> sampleRecords();

/// What resumeAndPlayOn() needs of its driver. The picture is tiny, since nobody looks at it.
DriverOptions forResuming();

/// Starts the game again on this record. If the record is accepted, goes on through the loading pass and the
/// menu screens, drawing each, and plays one match day. Says whether it was accepted.
bool resumeAndPlayOn(Driver& driver, MemoryStorage& storage, const std::string& record);

}  // namespace boots
