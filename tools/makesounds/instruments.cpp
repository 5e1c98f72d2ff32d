/*
 * Builds voices, roars, claps, whistle blasts and kicks from sine waves and noise, most of it
 * coloured by resonators, and mixes them into a waveform. Each function draws or sets its fixed
 * traits first, then hands Waveform::add a lambda that computes one sample at time `t`. Phases and
 * other running values live outside the lambda and move on by one sample per call, so the samples
 * must be asked for once each and in order.
 */
#include "instruments.h"

#include <cmath>

namespace boots {
namespace {

double noise(Random& random) {
    return random.between(-1, 1);
}

/// The buzz of the vocal cords at `phase` (in turns), without the overtones above `ceiling`.
double buzz(double phase, double pitch, double ceiling) {
    // Sines at 1/n strength approach a sawtooth. At a pitch of 200 and a ceiling of 3600 the sum
    // stops after overtone 17. The pitch must be above zero, or the loop would not reach its
    // ceiling.
    double sum = 0;
    for (int overtone = 1; overtone * pitch < ceiling; ++overtone) {
        sum += std::sin(kTurn * phase * overtone) / overtone;
    }
    return sum;
}

}  // namespace

void addVoice(Waveform& sound, Random& random, const Call& call) {
    const int rate = sound.rate();
    const double size = random.between(0.86, 1.2);  // a small throat rings higher
    const double speakingPitch = random.between(95, 150) * size * size;
    // A few stand close enough to be heard as people; without them a crowd is only wind.
    const double loudness = call.loudness * (0.5 + 3.5 * std::pow(random.fraction(), 10));
    Resonator low(rate, call.vowel.low * size, 130);
    Resonator high(rate, call.vowel.high * size, 190);
    Resonator ring(rate, 2500 * size, 350);
    double phase = 0;
    double waver = 0;
    sound.add(call.start, call.duration, [&](double t) {
        // Smooths noise into a slow drift of the pitch; dividing by the rate keeps its speed the
        // same at every sample rate.
        waver += (noise(random) - waver) * 40 / rate;
        // Rises from 0 to 1 at about 31% of the call and sinks back to 0 at its end, as the power
        // of 0.6 hurries the start.
        const double arch = std::sin(kTurn / 2 * std::pow(t / call.duration, 0.6));
        const double pitch = speakingPitch * call.effort * (1 + call.lift * arch + waver);
        // The pitch changes all the time, so the phase is summed up; pitch times `t` would jump
        // with each change.
        phase += pitch / rate;
        const double source = buzz(phase, pitch, rate * 0.45) + noise(random) * 0.3;
        const double mouth = low(source) + high(source) * 0.8 + ring(source) * 0.3;
        return mouth * loudness * envelope(t, call.duration, call.duration * 0.15, call.duration * 0.6);
    });
}

void addRoar(Waveform& sound, Random& random, Vowel vowel, double duration, double attack, double release) {
    Resonator chest(sound.rate(), 240, 220);
    Resonator low(sound.rate(), vowel.low, 380);
    Resonator high(sound.rate(), vowel.high, 600);
    Resonator distance(sound.rate(), 600, 2200);
    sound.add(0, duration, [&](double t) {
        const double air = noise(random);
        return distance(chest(air) * 1.2 + low(air) - high(air) * 0.5) *
               envelope(t, duration, attack, release);
    });
}

void addClap(Waveform& sound, Random& random, double start, double loudness) {
    // Drawn once per clap, so that each pair of hands has its own tone.
    Resonator palms(sound.rate(), random.between(900, 2400), 700);
    // After 0.04 seconds the decay is down to about 0.3%, so the cut is not heard.
    sound.add(start, 0.04, [&](double t) { return palms(noise(random)) * std::exp(-t / 0.007) * loudness; });
}

void addBlast(Waveform& sound, Random& random, double start, double duration) {
    constexpr double kPitch = 2350;  // Hz
    Resonator breath(sound.rate(), kPitch, 900);
    double phase = 0;
    double pea = 0;
    sound.add(start, duration, [&](double t) {
        const double pressure = envelope(t, duration, 0.025, 0.06);
        // At full pressure the pea turns 38 times a second on average, and noise moves that
        // between 8 and 68.
        pea += (24 + 14 * pressure + 30 * noise(random)) / sound.rate();
        const double rattle = std::sin(kTurn * pea);
        // The tone starts 7% flat and rises with the pressure; the rattle then swings it by 3.5%,
        // from about 2268 to 2432 Hz.
        phase += kPitch * (0.93 + 0.07 * pressure + 0.035 * rattle) / sound.rate();
        const double tone = std::sin(kTurn * phase) + 0.06 * std::sin(2 * kTurn * phase);
        return (tone * (0.72 + 0.28 * rattle) + breath(noise(random)) * 0.35) * pressure;
    });
}

void addThump(Waveform& sound, Random& random) {
    // The slap and the ring of the ball carry the kick on a loudspeaker too small for its thud.
    Resonator leather(sound.rate(), 1300, 1500);
    double phase = 0;
    sound.add(0, sound.seconds(), [&](double t) {
        // The thud drops from 285 Hz towards 95, and is at about 165 after 12 ms.
        phase += (95 + 190 * std::exp(-t / 0.012)) / sound.rate();
        const double thud = std::sin(kTurn * phase) * std::exp(-t / 0.03);
        const double ring = std::sin(kTurn * 410 * t) * std::exp(-t / 0.016) * 0.55;
        const double slap = leather(noise(random)) * std::exp(-t / 0.008) * 1.3;
        return (thud + ring + slap) * envelope(t, sound.seconds(), 0.0008, 0.03);
    });
}

}  // namespace boots
