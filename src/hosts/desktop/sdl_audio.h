#pragma once

#include <SDL_mixer.h>

#include "hosts/native/sdl_support.h"
#include "platform/audio.h"

namespace boots {

/// Plays through SDL_mixer, or keeps quiet on a machine that has no sound device.
class SdlAudio final : public Audio {
public:
    /// Throws AssetError.
    explicit SdlAudio(const Assets& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(Sound sound, Channel channel, int repeats) override;
    void stop(Channel channel) override;
    void setVolume(double volume) override;

private:
    const bool isOpen;
    EnumArray<Sound, std::unique_ptr<Mix_Chunk, FreedBy<Mix_FreeChunk>>, kSoundCount> chunks;
};

}  // namespace boots
