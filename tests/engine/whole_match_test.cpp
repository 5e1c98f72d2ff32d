/*
 * Plays complete matches and shootouts from fixed seeds and checks their averages, repeatability,
 * memory use and endings. The global operator new is replaced to count allocations, and one test
 * compares that count around each frame of a match.
 */
#include <cstdlib>
#include <new>

#include "base/text.h"
#include "engine/autoplay/autoplay.h"
#include "engine/penalty_shootout.h"
#include "scenario.h"

namespace {
long allocations = 0;
}

// Counts for the whole test program. Kept out of line so that the compiler does not see new meet free().
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Uses malloc like the counted form above, since the deletes below hand their blocks to free().
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace boots {

// Autoplay itself throws if a match stalls, loses a position or miscounts its goals.
TEST(WholeMatches, MixedOnesEndAndPlayLikeFootball) {
    constexpr int kMatches = 100;
    // One generator runs through all 100 matches, so an extra draw in one shifts the later ones;
    // the margins below leave room for that.
    Random random(1);
    double goals = 0;
    double passes = 0;
    double corners = 0;
    for (int match = 0; match < kMatches; ++match) {
        const MatchReport report = playMixedMatch(random, match % 2 == 0);
        EXPECT_LT(report.longestQuiet, 300);
        goals += report.score[Side::A] + report.score[Side::B];
        passes += report.passes[Side::A] + report.passes[Side::B];
        corners += report.corners;
    }
    EXPECT_NEAR(goals / kMatches, 3.6, 0.7);
    EXPECT_NEAR(passes / kMatches, 59, 6);
    EXPECT_NEAR(corners / kMatches, 2.5, 0.7);
}

TEST(WholeMatches, TheSameSeedPlaysTheSameMatch) {
    const auto play = [](std::uint64_t seed) {
        Random random(seed);
        return playMixedMatch(random, true);
    };
    EXPECT_EQ(play(5), play(5));
    // Catches a seed that is ignored, which the line above would accept.
    EXPECT_NE(play(5), play(6));
}

TEST(WholeMatches, OnlyAGoalAllocatesMemory) {
    Random random(3);
    Trial trial = evenTrial();
    trial.fieldUser(9);
    Autoplay autoplay(trial, random);
    // playFrame() runs in the loop condition, between the reading of before and the check, and
    // before is read again after each check. The Autoplay is built ahead of the first reading, so
    // its own allocations are left out.
    for (long before = allocations; autoplay.playFrame(); before = allocations) {
        ASSERT_TRUE(allocations == before || autoplay.state().anim.showsGoal());
    }
}

TEST(Shootout, StopsOnceItIsDecidedAndNeverEndsLevel) {
    constexpr int kShootouts = 4000;
    const Trial trial;
    Random random(2);
    int wins = 0;
    for (int round = 0; round < kShootouts; ++round) {
        PenaltyShootout shootout(trial.clubs[Side::A], trial.clubs[Side::B], trial.ply, random);
        int cheers = 0;
        while (!shootout.isOver()) cheers += shootout.tick() ? 1 : 0;
        const int lead = shootout.penScore()[Side::A] - shootout.penScore()[Side::B];
        ASSERT_EQ(cheers, shootout.penScore()[Side::A] + shootout.penScore()[Side::B]);
        ASSERT_TRUE(lead != 0 && std::abs(lead) <= 3);
        // A shootout that needed its last kick can only be won by one; a bigger lead must have
        // ended it with kicks left over.
        ASSERT_TRUE(shootout.kicks().back().state == KickState::NotTaken || std::abs(lead) == 1);
        wins += shootout.resultLine() == "You Win!" ? 1 : 0;
    }
    // The margin is about three standard errors: sqrt(0.573 * 0.427 / 4000) is 0.0078.
    EXPECT_NEAR(1.0 * wins / kShootouts, 0.573, 0.025);
}

TEST(Shootout, AnnouncesEachKickerBeforeHisKick) {
    const Trial trial;
    Random random(2);
    PenaltyShootout shootout(trial.clubs[Side::A], trial.clubs[Side::B], trial.ply, random);
    while (shootout.currentFrame() < 97) shootout.tick();
    // Frame 97 is late enough to announce the second kick and too early for the third.
    EXPECT_EQ(shootout.kickerLine(shootout.kicks()[1]), isolated("B. No6") + " shoot...");
    EXPECT_EQ(shootout.kickerLine(shootout.kicks()[2]), "");
    EXPECT_EQ(shootout.resultLine(), "");
}

}  // namespace boots
