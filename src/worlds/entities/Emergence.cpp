#include "worlds/entities/Emergence.h"

#include "GameComponent.h"
#include "assets/Sounds.h"
#include "sounds/SoundManager.h"

namespace tessaly {

void Emergence::show(const Point& at) {
    if (GameComponent::sounds) GameComponent::sounds->playEffect(Sounds::NPC_EMERGENCE, at.x, at.y);
    _effect = SHOW_EFFECT;
    _active = true;
    _tween = SimpleTween{};
    _tween.setDuration(DURATION).setValueRange(0, 1).setEasyCallback(&Bounce::easeOut);
}

void Emergence::hide() {
    _effect = HIDE_EFFECT;
    _active = true;
    _tween = SimpleTween{};
    _tween.setDuration(DURATION).setValueRange(1, 0).setEasyCallback(&Quadratic::easeInOut);
}

bool Emergence::update(int ms) {
    if (!_active) return false;
    _tween.update(ms);
    if (!_tween.done) return false;
    _active = false;
    return _effect == HIDE_EFFECT;
}

}  // namespace tessaly
