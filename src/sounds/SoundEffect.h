#pragma once
#include <cmath>
#include <limits>
#include <optional>

#include "platform/AudioMixer.h"
#include "sounds/SoundTransform.h"
#include "utils/Point.h"

namespace tessaly {

class Sound;

// One looping sound, kept playing by the sound manager while it is registered and audible. Its
// owner writes `volume` (and the position) step by step; the manager applies them each frame.
class SoundEffect final {
public:
    explicit SoundEffect(const Sound* sound) : sound(sound) {}

    SoundEffect& setPosition(double px, double py) {
        x = px;
        y = py;
        return *this;
    }
    // Followed from the next update on; the point belongs to the caller and must outlive the loop
    // or be cleared by its removal.
    SoundEffect& setTarget(const Point* point) {
        target = point;
        x = 0;
        y = 0;
        return *this;
    }
    SoundEffect& setVolume(double v) {
        volume = v;
        return *this;
    }
    SoundEffect& setBaseVolume(double v) {
        baseVolume = v;
        return *this;
    }

    bool positioned() const { return !std::isnan(x) && !std::isnan(y); }

    const Point* target = nullptr;
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    double volume = 1;
    double baseVolume = 1;
    const Sound* sound;
    std::optional<platform::AudioChannel> channel;
    std::optional<SoundTransform> transform;
};

}  // namespace tessaly
