#pragma once

#include "playthrough/playthrough.h"

namespace boots {

/// From launch, with nothing saved, to the naming screen of a new career, every proposal accepted.
void reachTeamName(Driver& driver, bool challengeMode);

/// From launch, with nothing saved, to the hub of a new club, through any news.
void createCareer(Driver& driver, bool challengeMode);

/// From any loading, news, result or menu screen.
void returnToHub(Driver& driver);

}  // namespace boots
