#pragma once

#include "base/random.h"
#include "waveform.h"

namespace boots {

/// The first two resonances of the mouth, in Hz.
struct Vowel {
    double low;
    double high;
};

inline constexpr Vowel kAh{760, 1240};
inline constexpr Vowel kEh{580, 1720};
inline constexpr Vowel kOh{480, 860};
inline constexpr Vowel kOo{350, 760};

/// One person's call.
struct Call {
    double start;     ///< seconds
    double duration;  ///< seconds
    Vowel vowel;
    double lift;    ///< how far the pitch arches, as a share of itself
    double effort;  ///< multiplies the speaking pitch: 1 talk, 2 a yell
    double loudness;
};

/// Adds the call in a voice drawn by chance.
void addVoice(Waveform& sound, Random& random, const Call& call);

/// Adds the breath of thousands too far off to be told apart, from the start for `duration` seconds.
void addRoar(Waveform& sound, Random& random, Vowel vowel, double duration, double attack, double release);

void addClap(Waveform& sound, Random& random, double start, double loudness);

/// Adds one blast of a pea whistle.
void addBlast(Waveform& sound, Random& random, double start, double duration);

/// Adds a boot meeting the ball, at the very start.
void addThump(Waveform& sound, Random& random);

}  // namespace boots
