/*
 * Carries out the game's requests for pictures, sound, storage and device services by handing each
 * one to a C function of the page. The canvas numbers the images itself, and the page is told to
 * release them by those numbers. Text crosses as C strings, which end at their first zero byte,
 * while sounds and draw commands cross as a pointer with a size or count.
 */
#pragma once

#include <cstdlib>
#include <memory>

#include "hosts/web/page_calls.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/storage.h"

namespace boots {

// Commands cross as raw memory, 64 bytes each. This checks the size alone, so swapping two fields
// of equal size would still compile and has to be matched in the page.
static_assert(sizeof(DrawCommand) == 16 * sizeof(std::int32_t), "the page reads commands in sixteens");

class WebCanvas final : public Canvas {
public:
    double pixelsPerUnit() const override { return pagePixelsPerUnit(); }
    double textWidth(const std::string& text, Font font) override {
        return pageTextWidth(text.c_str(), font);
    }

    Image rasteriseText(const std::string& text, Font font, double pixelSize, double squeeze,
                        std::uint32_t rgb) override {
        // The page writes the size and the baseline through the pointer, so the image is complete
        // only after the call.
        Image image{++lastId};
        pageRasteriseText(&image, text.c_str(), font, pixelSize, squeeze, rgb);
        return image;
    }

    Image rasteriseSvg(const std::string& svg, int width, int height) override {
        pageRasteriseSvg(++lastId, svg.c_str(), width, height);
        return {lastId, width, height};
    }

    Image compose(std::span<const DrawCommand> commands, int width, int height) override {
        pageCompose(++lastId, commands.data(), commands.size(), width, height);
        return {lastId, width, height};
    }

    void release(ImageId image) override { pageRelease(image); }
    void present(std::span<const DrawCommand> commands) override {
        pagePresent(commands.data(), commands.size());
    }

private:
    // Counted up before each use, so no image gets kNoImage itself, and a released id is not
    // handed out again.
    ImageId lastId = kNoImage;
};

class WebAudio final : public Audio {
public:
    // The assets are read here and no reference to them is kept. Each `wav` lives for one pass of
    // the loop, so its bytes are valid only until pageLoadSound returns.
    explicit WebAudio(const Assets& assets) {
        for (int sound = 0; sound < kSoundCount; ++sound) {
            const std::string wav = assets.read(kSoundAssets[static_cast<Sound>(sound)]);
            pageLoadSound(sound, wav.data(), wav.size());
        }
    }

    void play(Sound sound, Channel channel, int repeats) override {
        pagePlay(static_cast<int>(sound), static_cast<int>(channel), repeats);
    }
    void stop(Channel channel) override { pageStop(static_cast<int>(channel)); }
    void setVolume(double volume) override { pageSetVolume(volume); }
};

class WebStorage final : public Storage {
public:
    std::optional<std::string> read(const std::string& record) override {
        // The text is freed on return, after the optional has copied it. An empty record comes
        // back as an empty string, distinct from the nullopt of a missing one.
        const std::unique_ptr<char, void (*)(void*)> text(pageRead(record.c_str()), std::free);
        return text ? std::optional<std::string>(text.get()) : std::nullopt;
    }

    bool write(const std::string& record, const std::string& text) override {
        return pageWrite(record.c_str(), text.c_str());
    }
    /// A code that the game does not know never lets it save over the record.
    SetAside setAside(const std::string& record) override {
        switch (pageSetAside(record.c_str())) {
            case 0: return SetAside::Kept;
            case 1: return SetAside::NoRoom;
            default: return SetAside::Refused;
        }
    }
};

class WebDevice final : public Device {
    void holdAwake(bool awake) override { pageKeepAwake(awake); }
    void openBrowser(const std::string& address) override { pageOpen(address.c_str()); }
};

}  // namespace boots
