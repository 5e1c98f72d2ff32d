#include "hosts/desktop/sdl_audio.h"

#include <iostream>

#ifdef __linux__
#include <alsa/asoundlib.h>
#endif

namespace boots {
namespace {

// The crowd has the mixer's first voice to itself; effects take any other that is free.
constexpr int kCrowdVoice = 0;
constexpr int kAnyVoice = -1;
constexpr int kVoices = 8;

#ifdef __linux__
/// Without a sound card ALSA writes a line for each step of its search. This keeps them to itself while it
/// lives.
class HushedAlsa {
public:
    HushedAlsa() { snd_lib_error_set_handler(hush); }
    ~HushedAlsa() { snd_lib_error_set_handler(nullptr); }
    HushedAlsa(const HushedAlsa&) = delete;
    HushedAlsa& operator=(const HushedAlsa&) = delete;

private:
    static void hush(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}
};
#else
struct HushedAlsa {};
#endif

/// Opens the sound device, or says in one line that there is none.
bool openAudio() {
    const HushedAlsa hushed;
    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!opened) std::cerr << "boots: no sound device could be opened, so the game plays without sound\n";
    return opened;
}

}  // namespace

SdlAudio::SdlAudio(const Assets& assets) : isOpen(openAudio()) {
    if (!isOpen) return;
    Mix_AllocateChannels(kVoices);
    Mix_ReserveChannels(1);
    for (int i = 0; i < kSoundCount; ++i) {
        const auto sound = static_cast<Sound>(i);
        const std::string path = assets.pathOf(kSoundAssets[sound]);
        chunks[sound].reset(Mix_LoadWAV(path.c_str()));
        if (!chunks[sound]) throw AssetError("cannot read " + path);
    }
}

SdlAudio::~SdlAudio() {
    chunks = {};
    if (isOpen) Mix_CloseAudio();
}

void SdlAudio::play(Sound sound, Channel channel, int repeats) {
    if (isOpen)
        Mix_PlayChannel(channel == Channel::sc1 ? kCrowdVoice : kAnyVoice, chunks[sound].get(), repeats);
}

void SdlAudio::stop(Channel channel) {
    for (int voice = 0; isOpen && voice < kVoices; ++voice) {
        if ((voice == kCrowdVoice) == (channel == Channel::sc1)) Mix_HaltChannel(voice);
    }
}

void SdlAudio::setVolume(double volume) {
    if (isOpen) Mix_Volume(kAnyVoice, static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace boots
