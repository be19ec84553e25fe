/*
 * Starts sounds on the platform mixer and keeps registered loops in step with their owners.
 * One-shots borrow a record from a shared ring, have volume and pan worked out into it, and pass
 * both to the mixer. Loops own their record instead: addEffect creates it, each update recomputes
 * it and starts, adjusts or stops the channel, and detach takes it away. Positional sounds of both
 * kinds get their falloff from updateSound, measured from the hearer.
 */
#include "sounds/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "utils/Random.h"

namespace tessaly {

namespace {

std::optional<platform::AudioChannel> start(const Sound& sound, int32_t loops, const SoundTransform& transform) {
    if (!sound.clip()) return std::nullopt;
    return platform::AudioMixer::play(*sound.clip(), loops, transform.volume, transform.pan);
}

}  // namespace

SoundManager::SoundManager() { platform::AudioMixer::open(); }

void SoundManager::setEnabled(bool value) {
    _enabled = value;
    platform::AudioMixer::setMasterVolume(value ? 1 : 0);
}

// Hands out the records in a ring: after index 99 comes 0 again. A returned reference is therefore
// good only for the call at hand, as a later sound overwrites it.
SoundTransform& SoundManager::takeTransform() {
    SoundTransform& transform = _transforms[static_cast<size_t>(_currentTransformIndex)];
    _currentTransformIndex = (_currentTransformIndex + 1) % TRANSFORM_COUNT;
    return transform;
}

// Volume falls off linearly with distance and pan follows the horizontal offset. A source 350 to
// the right of the hearer gives k = 0.5 and pan 0.5; with both volumes at 1 the result is 0.7 *
// 0.5 = 0.35. Out of range only the volume is set, and callers take 0 as "do not play".
void SoundManager::updateSound(double x, double y, SoundTransform& transform, double volume) const {
    if (!hearer) {
        transform.volume = 0;
        return;
    }
    const double dx = hearer->x - x;
    const double dy = hearer->y - y;
    double k = (RADIUS_SOUND - std::sqrt(dx * dx + dy * dy)) / RADIUS_SOUND;
    if (k < 0) {
        transform.volume = 0;
        return;
    }
    k = std::min(k, 1.0);
    transform.pan = std::clamp(-dx / RADIUS_SOUND, -1.0, 1.0);
    transform.volume = GLOBAL_EFFECT_VOLUME * effectsVolume * volume * k;
}

bool SoundManager::play(const Sound& sound, double volume) {
    if (!_enabled) return false;
    SoundTransform& transform = takeTransform();
    transform.pan = 0;
    transform.volume = GLOBAL_GENERAL_VOLUME * generalVolume * volume;
    return start(sound, 0, transform).has_value();
}

void SoundManager::playEffect(const Sound& sound, double x, double y, double volume) {
    if (!_enabled) return;
    SoundTransform& transform = takeTransform();
    updateSound(x, y, transform, volume);
    if (transform.volume > 0) start(sound, 0, transform);
}

void SoundManager::playRandomEffect(const SoundVector& sounds, double x, double y, double volume) {
    if (!_enabled) return;
    SoundTransform& transform = takeTransform();
    const Sound& sound = sounds.random();
    updateSound(x, y, transform, volume);
    if (transform.volume > 0) start(sound, 0, transform);
}

std::unique_ptr<SoundChannelWrapper> SoundManager::playMusic(const Sound& sound, bool loop, double volume) {
    // A record of its own rather than one from the ring, so later one-shots cannot overwrite the
    // volume that a fade is changing.
    SoundTransform transform{volume, 0};
    auto channel = start(sound, loop ? ENDLESS : 0, transform);
    if (!channel) return nullptr;
    return std::make_unique<SoundChannelWrapper>(*channel, transform);
}

std::shared_ptr<SoundEffect> SoundManager::addEffect(const Sound& sound) {
    auto effect = std::make_shared<SoundEffect>(&sound);
    // update dereferences the record unchecked, so every registered effect must have one.
    effect->transform.emplace();
    _effects.push_back(effect);
    return effect;
}

void SoundManager::detach(SoundEffect& effect) {
    if (effect.channel) effect.channel->stop();
    effect.target = nullptr;
    effect.channel.reset();
    effect.transform.reset();
}

void SoundManager::removeEffect(const SoundEffect* effect) {
    auto found = std::find_if(_effects.begin(), _effects.end(), [&](const auto& e) { return e.get() == effect; });
    if (found == _effects.end()) return;
    // Keeps the effect alive past the erase, which may drop the last other reference, so that
    // detach can still stop its channel.
    std::shared_ptr<SoundEffect> removed = *found;
    _effects.erase(found);
    detach(*removed);
}

void SoundManager::update(int32_t /*elapsed*/) {
    for (const auto& effect : _effects) {
        SoundTransform& transform = *effect->transform;
        if (effect->positioned()) {
            if (effect->target) {
                effect->x = effect->target->x;
                effect->y = effect->target->y;
            }
            updateSound(effect->x, effect->y, transform, effect->volume);
        } else {
            transform.volume = GLOBAL_EFFECT_VOLUME * effectsVolume * effect->volume * effect->baseVolume;
        }
        // A silent loop gives up its channel instead of holding it at volume 0; a new one is
        // started once it can be heard again.
        if (!_enabled || transform.volume == 0) {
            if (effect->channel) {
                effect->channel->stop();
                effect->channel.reset();
            }
            continue;
        }
        // If no channel was obtained the effect stays registered, and the next update tries again.
        if (!effect->channel) effect->channel = start(*effect->sound, ENDLESS, transform);
        if (effect->channel) effect->channel->assign(transform.volume, transform.pan);
    }
}

void SoundManager::clear() {
    generalVolume = 1;
    effectsVolume = 1;
    // Owners may still hold these effects, so each is stopped and loses its target before the list
    // lets go of it.
    for (const auto& effect : _effects) detach(*effect);
    _effects.clear();
}

}  // namespace tessaly
