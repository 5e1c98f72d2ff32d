// Synthesises the game's six sounds. They are committed, so this is run only to change them.
//
// Together they must stay under 400 KB, so each has the lowest rate that holds its highest tones, and
// most of the room goes to the crowd, whose loop is the less noticed the longer it is.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "instruments.h"
#include "platform/assets.h"
#include "platform/audio.h"

namespace boots {
namespace {

// Half the rate is the highest tone it can hold: 4000 Hz here, above the 3000 Hz at which the
// smallest throat in addVoice rings.
constexpr int kCrowdRate = 8000;
// The whistle's second harmonic reaches about 4865 Hz, which fits below 5512 but would not fit at
// the crowd's rate.
constexpr int kEffectRate = 11025;
// Affordable because a kick is so short: 0.16 seconds make 3528 samples.
constexpr int kKickRate = 22050;

Vowel anyOf(Random& random, std::initializer_list<Vowel> vowels) {
    // A vowel listed twice is twice as likely: {kAh, kAh, kEh} gives kAh two times in three. The
    // list must not be empty.
    return vowels.begin()[random.below(static_cast<double>(vowels.size()))];
}

// Scaling comes last because echo and fade both change the peak. Loudness inside a recipe
// therefore only sets the balance between its parts.
Waveform finished(Waveform sound, double wetness, double fade, double peak) {
    sound.reverberate(wetness);
    sound.fadeOut(fade);
    sound.scaleToPeak(peak);
    return sound;
}

Waveform finalWhistle(Random& random) {
    Waveform sound(kEffectRate, 1.8);
    addBlast(sound, random, 0, 0.22);
    addBlast(sound, random, 0.34, 0.22);
    // Ends at 1.5 of the 1.8 seconds, which leaves the echo just the 0.3 seconds of the fade.
    addBlast(sound, random, 0.68, 0.82);
    return finished(sound, 0.2, 0.3, 0.22);
}

Waveform whistle(Random& random) {
    Waveform sound(kEffectRate, 0.8);
    addBlast(sound, random, 0, 0.52);
    return finished(sound, 0.2, 0.28, 0.22);
}

Waveform cheer(Random& random) {
    Waveform sound(kEffectRate, 3.2);
    addRoar(sound, random, kAh, sound.seconds(), 0.2, 2.2);
    for (int i = 0; i < 220; ++i) {
        // Most leap up at once; the rest take breath and go again.
        const double start = i < 140 ? random.between(0, 0.22) : random.between(0.3, 1.5);
        // The upper limit shrinks for late starters, so that no voice outlasts the sound: a start
        // at 1.5 allows 1.7 seconds, which ends at 3.2.
        const double duration = random.between(1.1, 2.6 - start * 0.6);
        addVoice(sound, random, {start, duration, anyOf(random, {kAh, kAh, kEh}), 0.3, 1.75, 0.11});
    }
    for (int i = 0; i < 420; ++i) {
        const double start = random.between(0.6, sound.seconds());
        addClap(sound, random, start, random.between(0.15, 0.6));
    }
    return finished(sound, 0.5, 0.9, 0.72);
}

Waveform crowd(Random& random) {
    constexpr double kOverlap = 1.5;
    // Holds 13.5 seconds for the loop and 1.5 more for the overlap that closeLoop is given.
    Waveform sound(kCrowdRate, 13.5 + kOverlap);
    // Next to no attack or release, since a swell or a dip would be heard at every repeat.
    addRoar(sound, random, kOh, sound.seconds(), 0.001, 0.001);
    for (int i = 0; i < 2600; ++i) {
        const double start = random.between(0, sound.seconds());
        const double duration = random.between(0.2, 0.9);
        const Vowel vowel = anyOf(random, {kAh, kEh, kOh, kOo});
        addVoice(sound, random, {start, duration, vowel, 0.15, random.between(1, 1.5), 0.085});
    }
    // These steps replace finished(), whose fade-out would leave a gap in the loop. The echo is
    // added before the ends are joined, so that it is part of the join.
    sound.reverberate(0.6);
    sound.level();
    sound.closeLoop(kOverlap);
    sound.scaleToPeak(0.2);
    return sound;
}

Waveform kick(Random& random) {
    Waveform sound(kKickRate, 0.16);
    addThump(sound, random);
    return finished(sound, 0.06, 0.04, 0.6);
}

Waveform shout(Random& random) {
    Waveform sound(kCrowdRate, 1.5);
    addRoar(sound, random, kOh, sound.seconds(), 0.3, 1.0);
    for (int i = 0; i < 130; ++i) {
        const double start = random.between(0, 0.18);
        const double duration = random.between(0.8, 1.3);
        addVoice(sound, random, {start, duration, anyOf(random, {kOh, kOh, kOo, kAh}), 0.4, 1.35, 0.13});
    }
    return finished(sound, 0.5, 0.4, 0.5);
}

// Found by the number of the Sound, so the order must be that of the enum.
constexpr EnumArray<Sound, Waveform (*)(Random&), kSoundCount> kRecipes{
    {finalWhistle, whistle, cheer, crowd, kick, shout}};

bool writeSound(Sound sound, const Assets& assets) {
    // Each sound seeds its own generator with its number, so a run repeats the same draws, and a
    // change to one recipe leaves the others as they were.
    Random random(static_cast<std::uint64_t>(sound));
    const std::string path = assets.pathOf(kSoundAssets[sound]);
    std::ofstream file(path, std::ios::binary);
    // Flushed before the check, so that an error in writing out the last bytes is noticed too.
    file << kRecipes[sound](random).wavFile() << std::flush;
    if (!file) fmt::print(stderr, "makesounds: cannot write {}\n", path);
    return file.good();
}

}  // namespace
}  // namespace boots

int main(int argc, char** argv) try {
    using namespace boots;
    CLI::App command("Synthesises the sounds of Boots & Clipboard.");
    std::string folder = "assets";
    command.add_option("assets", folder, "The assets folder, whose sounds/ are replaced");
    CLI11_PARSE(command, argc, argv);

    for (int sound = 0; sound < kSoundCount; ++sound) {
        // Stops at the first failure; sounds already written stay replaced.
        if (!writeSound(static_cast<Sound>(sound), Assets(folder))) return 1;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "makesounds: {}\n", error.what());
    return 1;
}
