/*
 * Answers the audio, device and clock interfaces from plain public fields: the overrides store
 * what they are given, and whoever owns the object reads the fields back or, for the clock, sets
 * the time.
 */
#pragma once

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"

// Devices that do nothing but remember what was asked of them.
namespace boots {

class SilentAudio final : public Audio {
public:
    void play(Sound sound, Channel channel, int /*repeats*/) override {
        ++timesPlayed[sound];
        // Follows this one channel, whatever the sound; a play elsewhere only raises its sound's
        // count, and a stop elsewhere changes nothing.
        if (channel == Channel::sc1) crowdIsOn = true;
    }

    void stop(Channel channel) override {
        if (channel == Channel::sc1) crowdIsOn = false;
    }

    void setVolume(double level) override { volume = level; }

    EnumArray<Sound, int, kSoundCount> timesPlayed;
    bool crowdIsOn = false;
    double volume = 1;
};

class IdleDevice final : public Device {
public:
    bool isKeptAwake = false;
    std::string lastOpened;

private:
    void holdAwake(bool awake) override { isKeptAwake = awake; }
    void openBrowser(const std::string& address) override { lastOpened = address; }
};

/// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    DateTime now() const override { return time; }

    DateTime time = 1'800'000'000'000;
};

}  // namespace boots
