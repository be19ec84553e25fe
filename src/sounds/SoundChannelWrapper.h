#pragma once
#include "platform/AudioMixer.h"
#include "sounds/SoundTransform.h"

namespace tessaly {

// A playing piece of music and its own volume record. Setting `volume` is heard at once, so a
// tween of it fades the music while it runs. The caller ends the music with `channel.stop()`.
class SoundChannelWrapper final {
public:
    SoundChannelWrapper(platform::AudioChannel channel, SoundTransform transform)
        : channel(channel), transform(transform) {}

    double volume() const { return transform.volume; }
    void setVolume(double value) {
        transform.volume = value;
        channel.assign(transform.volume, transform.pan);
    }

    platform::AudioChannel channel;
    SoundTransform transform;
};

}  // namespace tessaly
