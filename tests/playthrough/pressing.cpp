/*
 * Plays the first match of one new career per seed and adds up the goals, with storage, driver and
 * presser made anew each time so that no career leans on the one before.
 */
#include "playthrough/pressing.h"

#include "playthrough/creation.h"
#include "playthrough/live_match.h"

namespace boots {

PressedMatches pressThroughFirstMatches(bool challengeMode, std::uint64_t careers, ShootRhythm rhythm) {
    PressedMatches tally;
    for (std::uint64_t seed = 1; seed <= careers; ++seed) {
        MemoryStorage storage;
        Driver driver(storage, {.seed = seed});
        createCareer(driver, challengeMode);
        reachKickOff(driver);
        ShootPresser presser(rhythm);
        playToFullTime(driver, presser);
        ++tally.matches;
        tally.userGoals += driver.app.matchScene().state().teams[Side::A].score;
        tally.kickOffGoals += presser.kickOffGoals();
    }
    return tally;
}

}  // namespace boots
