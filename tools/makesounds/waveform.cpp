/*
 * Builds mono sounds as doubles in memory and turns them into 16-bit WAV bytes. The constructor
 * fixes the length and only closeLoop shortens it, so echoes that run past the end are cut off.
 * The steps rework the samples in place, so their order matters: level brings the sound to an RMS
 * of about 1, with peaks above that, and scaleToPeak has to come between it and wavFile, which
 * expects -1 .. 1.
 */
#include "waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace boots {
namespace {

double eased(double share) {
    const double x = std::clamp(share, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void appendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i & 0xFF);
}

}  // namespace

Waveform::Waveform(int rate, double seconds)
    : rate_(rate), samples(static_cast<std::size_t>(rate * seconds)) {}

void Waveform::reverberate(double wetness) {
    constexpr double kDelays[] = {0.0437, 0.0593, 0.0719, 0.0887, 0.1031, 0.1277};  // seconds
    constexpr double kDecayTime = 0.16;                                             // seconds to 1/e
    // Every delay echoes this untouched copy; reading samples instead would feed the echoes of one
    // delay into the next.
    const std::vector<double> dry = samples;
    for (const double delay : kDelays) {
        const auto lag = static_cast<std::size_t>(delay * rate_);
        const double decay = std::exp(-delay / kDecayTime);
        std::vector<double> echo(dry.size());
        double dulled = 0;
        for (std::size_t i = lag; i < dry.size(); ++i) {
            // Moves 60% of the way to the new value, a low-pass, so an echo gets duller on each
            // round through echo[i - lag].
            dulled += (dry[i - lag] + echo[i - lag] - dulled) * 0.6;
            echo[i] = dulled * decay;
            samples[i] += echo[i] * wetness / 2;
        }
    }
}

void Waveform::level() {
    const auto reach = static_cast<std::size_t>(rate_ / 4);
    std::vector<double> energy{0};
    // energy[k] is the sum of the squares of the first k samples, so one subtraction gives the
    // energy of a window, as it was before the loop below rescales it.
    for (const double sample : samples) energy.push_back(energy.back() + sample * sample);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Stops at 0 without an unsigned wrap: with a reach of 100, sample 30 is measured over 0
        // .. 130.
        const std::size_t from = i - std::min(i, reach);
        const std::size_t to = std::min(i + reach, samples.size());
        samples[i] /= std::sqrt((energy[to] - energy[from]) / static_cast<double>(to - from));
    }
}

void Waveform::closeLoop(double overlap) {
    const auto count = static_cast<std::size_t>(overlap * rate_);
    const std::size_t end = samples.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        // Unrelated sounds add by their power, so the two shares follow a quarter circle.
        const double angle = kTurn / 4 * static_cast<double>(i) / static_cast<double>(count);
        // Sample 0 becomes samples[end], which used to follow the last sample kept, so the jump
        // back is smooth. The overlap must not be longer than the sound, or `end` wraps round.
        samples[i] = samples[i] * std::sin(angle) + samples[end + i] * std::cos(angle);
    }
    samples.resize(end);
}

void Waveform::fadeOut(double duration) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The last sample gets 0; those more than `duration` from the end are clamped to a factor
        // of 1.
        samples[i] *= eased(static_cast<double>(samples.size() - 1 - i) / rate_ / duration);
    }
}

void Waveform::scaleToPeak(double peak) {
    double highest = 0;
    for (const double sample : samples) highest = std::max(highest, std::abs(sample));
    for (double& sample : samples) sample *= peak / highest;
}

std::string Waveform::wavFile() const {
    constexpr std::size_t kSampleSize = 2;
    const std::size_t dataSize = samples.size() * kSampleSize;
    std::string bytes = "RIFF";
    // Counts what follows this field: 36 bytes of header, then the samples.
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);  // the size of the format
    appendLittleEndian(bytes, 1, 2);   // PCM
    appendLittleEndian(bytes, 1, 2);   // mono
    appendLittleEndian(bytes, rate_, 4);
    appendLittleEndian(bytes, rate_ * kSampleSize, 4);
    appendLittleEndian(bytes, kSampleSize, 2);
    appendLittleEndian(bytes, kSampleSize * 8, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataSize, 4);
    for (const double sample : samples) {
        // Negative values become two's complement: -1 gives -32767, stored as 01 80. Beyond full
        // scale the number would wrap.
        appendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * 32767)), kSampleSize);
    }
    return bytes;
}

Resonator::Resonator(int rate, double centre, double width) {
    const double angle = kTurn * centre / rate;
    // With centre 1000, width 200 and rate 4000 this is 0.1, so gain is 0.1 / 1.1 and feedback2
    // -0.9 / 1.1. A tone at the centre then has in2 = -input and out2 = -output, which makes
    // output equal input.
    const double damping = std::sin(angle) * width / centre / 2;
    gain = damping / (1 + damping);
    feedback1 = 2 * std::cos(angle) / (1 + damping);
    feedback2 = (damping - 1) / (1 + damping);
}

double Resonator::operator()(double input) {
    const double output = gain * (input - in2) + feedback1 * out1 + feedback2 * out2;
    // The older value moves first, or it would be lost. This memory ties a Resonator to one
    // continuous signal.
    in2 = in1;
    in1 = input;
    out2 = out1;
    out1 = output;
    return output;
}

double envelope(double t, double duration, double attack, double release) {
    // The clamp in eased gives 0 outside 0 .. duration. If attack and release overlap, the product
    // stays below 1.
    return eased(t / attack) * eased((duration - t) / release);
}

}  // namespace boots
