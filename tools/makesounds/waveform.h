#pragma once

#include <numbers>
#include <string>
#include <vector>

namespace boots {

inline constexpr double kTurn = 2 * std::numbers::pi;

/// A stretch of mono sound. Full scale is -1 .. 1.
class Waveform {
public:
    /// Silence; `rate` is in samples a second.
    Waveform(int rate, double seconds);

    int rate() const { return rate_; }
    double seconds() const { return static_cast<double>(samples.size()) / rate_; }

    /// Adds `wave(t)` for t from 0 to `duration` seconds, beginning at `start`.
    template <class Wave>
    void add(double start, double duration, Wave wave) {
        const auto first = static_cast<std::size_t>(start * rate_);
        const auto count = static_cast<std::size_t>(duration * rate_);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            samples[first + i] += wave(static_cast<double>(i) / rate_);
        }
    }

    /// Adds the echoes of the stands: `wetness` is their share, 0 .. 1.
    void reverberate(double wetness);

    /// Evens out the loudness, so that no swell or lull marks the place in a loop.
    void level();

    /// Lays the last `overlap` seconds over the first, so that the end runs on into the beginning.
    void closeLoop(double overlap);

    void fadeOut(double duration);
    void scaleToPeak(double peak);

    /// The bytes of a 16-bit PCM WAV file.
    std::string wavFile() const;

private:
    int rate_;
    std::vector<double> samples;
};

/// A band-pass filter whose gain is 1 at its centre.
class Resonator {
public:
    /// `centre` and `width` in Hz.
    Resonator(int rate, double centre, double width);

    double operator()(double input);

private:
    double gain;
    double feedback1;
    double feedback2;
    double in1 = 0;
    double in2 = 0;
    double out1 = 0;
    double out2 = 0;
};

/// 0 .. 1: eases up over the first `attack` seconds of `duration` and down over the last `release`.
double envelope(double t, double duration, double attack, double release);

}  // namespace boots
