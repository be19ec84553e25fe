#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/Sound.h"
#include "sounds/SoundChannelWrapper.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundTransform.h"
#include "utils/Point.h"

namespace tessaly {

// The game's one sound service: plain and positional one-shots, music, and the registered loops
// that `update` keeps in step with their owners.
class SoundManager final {
public:
    static constexpr double GLOBAL_GENERAL_VOLUME = 1;
    static constexpr double GLOBAL_EFFECT_VOLUME = 0.7;
    // A blast beside the player plays at full scale, above every other effect.
    static constexpr double BLAST_VOLUME = 1 / GLOBAL_EFFECT_VOLUME;
    static constexpr int RADIUS_SOUND = 700;
    static constexpr int TRANSFORM_COUNT = 100;
    // Loops and looped music repeat this many times, which is without end in practice.
    static constexpr int32_t ENDLESS = 2147483647;

    // Opens the audio device if nobody has yet; without one every play is refused.
    SoundManager();

    bool enabled() const { return _enabled; }
    // Also sets the global mixer: full when on, silent when off (music included).
    void setEnabled(bool value);

    // Unpositioned; true when a channel started the sound.
    bool play(const Sound& sound, double volume = 1);
    void playEffect(const Sound& sound, double x, double y, double volume = 1);
    // `sounds` must not be empty.
    void playRandomEffect(const SoundVector& sounds, double x, double y, double volume = 1);
    // None when no channel was free. Plays even while sound is off, silenced by the mixer.
    std::unique_ptr<SoundChannelWrapper> playMusic(const Sound& sound, bool loop = false, double volume = 1);

    std::shared_ptr<SoundEffect> addEffect(const Sound& sound);
    void removeEffect(const SoundEffect* effect);
    void removeEffect(const std::shared_ptr<SoundEffect>& effect) { removeEffect(effect.get()); }

    void update(int32_t elapsed);
    void clear();

    int currentTransformIndex() const { return _currentTransformIndex; }
    const std::array<SoundTransform, TRANSFORM_COUNT>& transforms() const { return _transforms; }
    const std::vector<std::shared_ptr<SoundEffect>>& effects() const { return _effects; }

    double generalVolume = 1;
    double effectsVolume = 1;
    // Where positional sound is heard, read at each sound: the centre of the running game's
    // player, set by the game that made it and taken back when that game goes. With none, every
    // positional sound is out of range.
    const Point* hearer = nullptr;

private:
    SoundTransform& takeTransform();
    void updateSound(double x, double y, SoundTransform& transform, double volume) const;
    static void detach(SoundEffect& effect);

    bool _enabled = true;
    std::array<SoundTransform, TRANSFORM_COUNT> _transforms{};
    int32_t _currentTransformIndex = 0;
    std::vector<std::shared_ptr<SoundEffect>> _effects;
};

}  // namespace tessaly
