#pragma once

#include <string>

#include "data/player.h"
#include "data/side.h"

namespace boots {

enum class BannerSection { goalA, goalB, halfTime, fullTime, offsideCall, corner, goalKick, freeKick };

struct BannerFrames {
    int first;
    int handOver;  ///< play resumes here, or the page changes
    int last;
};

inline constexpr EnumArray<BannerSection, BannerFrames, 8> kBannerFrames{{{
    {41, 127, 127},
    {128, 233, 233},
    {234, 293, 293},
    {306, 372, 381},
    {386, 460, 460},
    {461, 537, 537},
    {538, 614, 614},
    {615, 720, 720},
}}};

/// The frame of a side's goal section on which the score goes up.
inline constexpr PerSide<int> kGoalCountedFrame{{104, 192}};

/// The strip that announces every stoppage. Its timeline is also the clock of every restart.
class EventBanner {
public:
    PlayerCode scorer = emptyCode;
    std::string txtScorer;  ///< "J. Marlow scored!!"

    void start(BannerSection section) {
        section_ = section;
        currentFrame_ = frames().first;
        playing = true;
    }

    /// Moves on by a frame, unless the banner is at rest.
    bool advance() {
        if (!playing) return false;
        playing = ++currentFrame_ < frames().last;
        return true;
    }

    /// Breaks off the section and goes back to the resting frame.
    void cancel() {
        currentFrame_ = 1;
        playing = false;
    }

    int currentFrame() const { return currentFrame_; }

    /// The section that is playing, or was the last to play.
    BannerSection section() const { return section_; }
    const BannerFrames& frames() const { return kBannerFrames[section_]; }

    /// The section has yet to resume play or change the page.
    bool holdsPlay() const { return playing && currentFrame_ < frames().handOver; }

    bool isPlaying() const { return playing; }
    bool showsGoal() const { return playing && section_ <= BannerSection::goalB; }
    Side scoringSide() const { return section_ == BannerSection::goalA ? Side::A : Side::B; }

private:
    BannerSection section_ = BannerSection::goalA;
    int currentFrame_ = 1;
    bool playing = false;
};

}  // namespace boots
