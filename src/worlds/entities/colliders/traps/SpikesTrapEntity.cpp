/*
 * Slides a square of spikes out, holds it and draws it back, going through NONE, TOGGLE_ON,
 * HOLD_ON, TOGGLE_OFF and back to NONE. activate() starts the cycle only from rest; update() moves
 * it on by time, and setState() does what entering a state needs. The strip shapes the picture
 * alone: the touching area is the whole square, switched by collidable.
 */
#include "worlds/entities/colliders/traps/SpikesTrapEntity.h"

#include <cmath>

#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "KazruScreen.h"
#include "graphics/SpriteEffect.h"
#include "sounds/SoundManager.h"
#include "worlds/Direction.h"

namespace tessaly {

SpikesTrapEntity::SpikesTrapEntity(int facing) : TrapEntity(facing) {
    setSize(SIZE, SIZE);
    collidable = false;
    textureRect = TextureRect{0, 0, SIZE, SIZE};
    _texture = colliderTexture(facesUpOrDown() ? "spikes_up" : "spikes_left");
    _flip = _direction == Direction::DOWN ? SpriteEffect::FLIP_VERTICAL
            : _direction == Direction::RIGHT ? SpriteEffect::FLIP_HORIZONTAL
                                             : SpriteEffect::NONE;
    _tween.setDuration(SLIDE_SECONDS).setValueRange(0, 1).setEasyCallback(&Sine::easeInOut);
}

void SpikesTrapEntity::setState(State next) {
    _state = next;
    // Both slides share this tween, so it has to start from zero at each change of state.
    _tween.reset();
    switch (next) {
        case State::TOGGLE_ON:
            collidable = true;
            _shown = true;
            showDepth(0);
            if (sounds) sounds->playEffect(Sounds::SPIKES_TRAP, center.x, center.y, SOUND_VOLUME);
            break;
        // Contact ends as the spikes start back, so the strip still shows while it shrinks but no
        // longer touches anyone.
        case State::TOGGLE_OFF: collidable = false; break;
        case State::NONE:
            _shown = false;
            _strip = {};
            break;
        case State::HOLD_ON: break;
    }
}

void SpikesTrapEntity::activate() {
    if (_state == State::NONE) setState(State::TOGGLE_ON);
}

void SpikesTrapEntity::showDepth(int depth) {
    switch (_direction) {
        // The strip grows from the edge nearest the trap: facing UP, a depth of 8 gives {0, 24,
        // 32, 8}, the bottom 8 rows of the square.
        case Direction::UP: _strip = {0, SIZE - depth, SIZE, depth}; break;
        case Direction::DOWN: _strip = {0, 0, SIZE, depth}; break;
        case Direction::LEFT: _strip = {SIZE - depth, 0, depth, SIZE}; break;
        default: _strip = {0, 0, depth, SIZE}; break;
    }
}

void SpikesTrapEntity::update(int ms) {
    switch (_state) {
        case State::TOGGLE_ON:
            _tween.update(ms);
            showDepth(static_cast<int>(std::lround(SIZE * _tween.value)));
            if (_tween.done) setState(State::HOLD_ON);
            break;
        case State::HOLD_ON:
            _holdOnTimer += ms;
            if (_holdOnTimer >= HOLD_ON_TIME) {
                _holdOnTimer = 0;
                setState(State::TOGGLE_OFF);
            }
            break;
        case State::TOGGLE_OFF:
            _tween.update(ms);
            // The withdrawn part is cut to whole pixels: at a tween value of 0.3, 32 * 0.3 is 9.6,
            // taken as 9, so 23 pixels still show.
            showDepth(SIZE - static_cast<int>(SIZE * _tween.value));
            if (_tween.done) setState(State::NONE);
            break;
        case State::NONE: break;
    }
}

void SpikesTrapEntity::render(SpriteBatch& batch) {
    if (!_shown || !_texture || _strip.width <= 0 || _strip.height <= 0) return;
    const double sx = screen ? screen->x : 0, sy = screen ? screen->y : 0;
    batch.draw(*_texture, static_cast<float>(position.x + _strip.x - sx), static_cast<float>(position.y + _strip.y - sy),
               0, 0, _strip.width, _strip.height, color, 1, _flip);
}

void SpikesTrapEntity::triggerEnter(CreatureEntity& creature) {
    creature.trapDamage(DAMAGE);
    knockInFacing(creature, KNOCKBACK);
}

}  // namespace tessaly
