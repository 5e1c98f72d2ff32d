#pragma once

#include <string_view>

#include "base/enum_array.h"

namespace boots {

enum class Sound {
    sndWhistle,    ///< full time
    sndWhistle2,   ///< kick-off and half time
    sndGoal,       ///< the cheer
    sndStadium03,  ///< the crowd; made to loop
    sndKick,
    sndShouting,  ///< the crowd rising to a shot
};
inline constexpr int kSoundCount = 6;

inline constexpr EnumArray<Sound, std::string_view, kSoundCount> kSoundAssets{
    {"sounds/whistle.wav", "sounds/whistle2.wav", "sounds/goal.wav", "sounds/stadium03.wav",
     "sounds/kick.wav", "sounds/shouting.wav"}};

enum class Channel {
    sc1,  ///< the crowd: one sound at a time, a new one takes the place of the old
    sc2,  ///< effects: whistles, cheers, kicks and shouts, which may ring over each other
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the sound `repeats` + 1 times in a row.
    virtual void play(Sound sound, Channel channel, int repeats) = 0;
    virtual void stop(Channel channel) = 0;

    /// The master volume, 0 .. 1.
    virtual void setVolume(double volume) = 0;

    void playEffect(Sound sound) { play(sound, Channel::sc2, 0); }

    void stopAll() {
        stop(Channel::sc1);
        stop(Channel::sc2);
    }
};

}  // namespace boots
