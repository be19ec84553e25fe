/*
 * Runs one burst of fire per activation as a small state machine: the fire grows, holds, fades and
 * ends with a signal. fireOn measures the free tiles ahead and from them sets the length, the
 * growth time and the particle life, then starts the light and the sound. update drives the state,
 * using setExtent to stretch the collider along the flame. While that box is collidable,
 * triggerStay harms and burns the creatures in it whenever the damage clock has come round.
 */
#include "worlds/entities/colliders/traps/FireTrapEntity.h"

#include <algorithm>
#include <cmath>

#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "lighting/effect/LightEffects.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "worlds/Buff.h"
#include "worlds/Direction.h"
#include "worlds/Tile.h"
#include "worlds/World.h"

namespace tessaly {

namespace {
constexpr int T = Tile::SIZE;
constexpr uint32_t LIGHT_COLOR = 0xFFFFFF;
// One entry for each free length from 0 to MAX_LENGTH; raising the limit without adding entries
// would leave zeros at the end.
constexpr double PARTICLE_LIFE[FireTrapEntity::MAX_LENGTH + 1] = {0, 0.1, 0.2, 0.34, 0.48, 0.6};
}  // namespace

FireTrapEntity::FireTrapEntity(int facing) : TrapEntity(facing) {
    collidable = false;
    _moveTween.setValueRange(0, 1).setEasyCallback(&Sine::easeInOut);
    _fadeTween.setDuration(FADE_SECONDS).setValueRange(0, 1).setEasyCallback(&Sine::easeInOut);
}

FireTrapEntity::~FireTrapEntity() { release(); }

int FireTrapEntity::freeLength(int tx, int ty, int facing) {
    const World* w = world;
    if (!w) return 0;
    const int dx = Direction::dx(facing), dy = Direction::dy(facing);
    int length = 0;
    // Starts at the tile next to the trap, so the trap's own tile is not tested. With a hard block
    // on the third tile the result is 2.
    for (int i = 1; i <= MAX_LENGTH; ++i) {
        const int x = tx + dx * i, y = ty + dy * i;
        if (!w->inside(x, y) || w->hasHardBlock(x, y)) break;
        ++length;
    }
    return length;
}

double FireTrapEntity::particleLife(int length) { return PARTICLE_LIFE[std::clamp(length, 0, MAX_LENGTH)]; }

void FireTrapEntity::activate() {
    if (_state != State::NONE) return;
    // The trap's place is kept once, because setExtent moves position with the flame and every
    // firing must start from the same spot.
    if (!_positionInitialized) {
        _positionInitialized = true;
        _initialPosition = position;
    }
    fireOn();
}

void FireTrapEntity::fireOn() {
    _state = State::FIRE_ON;
    collidable = true;
    _moveTween.reset();
    _fadeTween.reset();
    _holdOnTimer = _duration;
    // floor before the cast rounds down below zero too: -0.5 becomes -1, where the cast alone
    // would give 0.
    const int tx = static_cast<int>(std::floor(_initialPosition.x / T));
    const int ty = static_cast<int>(std::floor(_initialPosition.y / T));
    const int length = freeLength(tx, ty, _direction);
    _moveTween.setDuration(length * GROW_SECONDS_PER_TILE);
    _fireLength = length * T;

    const double ix = _initialPosition.x, iy = _initialPosition.y;
    double emitterX = 0, emitterY = 0, degrees = 0;
    switch (_direction) {
        case Direction::UP:
            _beginPosition = iy;
            _endPosition = _beginPosition - _fireLength;
            degrees = Effect::TOP_DIRECTION;
            break;
        case Direction::DOWN:
            _beginPosition = iy + T;
            _endPosition = _beginPosition + _fireLength;
            degrees = Effect::BOTTOM_DIRECTION;
            break;
        case Direction::LEFT:
            _beginPosition = ix;
            _endPosition = _beginPosition - _fireLength;
            degrees = Effect::LEFT_DIRECTION;
            break;
        default:
            _beginPosition = ix + T;
            _endPosition = _beginPosition + _fireLength;
            degrees = Effect::RIGHT_DIRECTION;
            break;
    }
    if (facesUpOrDown()) {
        setSize(T, 0);
        setPosition(ix, _beginPosition);
        emitterX = ix + Tile::HALF_SIZE;
        emitterY = _beginPosition;
    } else {
        setSize(0, T);
        setPosition(_beginPosition, iy);
        emitterX = _beginPosition;
        emitterY = iy + Tile::HALF_SIZE;
    }

    if (effects && world) {
        if (Effect* e = effects->addEffect(Effect::FIRE_WALL_TRAP)) {
            e->setTarget(*world).setPosition(emitterX, emitterY);
            e->setLifeTime(Effect::CONTINUOUS_AGE);
            e->setParticleLife(particleLife(length), particleLife(length));
            e->setDirection(degrees);
            // The starting values are kept because the fade scales them anew each step; scaling
            // the emitter's current ones would compound.
            _speedMin = e->speedMin;
            _speedMax = e->speedMax;
            _sizeEnd = e->sizeEnd;
            _emitter = e;
        }
    }
    const int dx = Direction::dx(_direction), dy = Direction::dy(_direction);
    auto light = std::make_shared<FireLightEffect>(LIGHT_RADIUS, LIGHT_COLOR, LIGHT_LIGHTNESS);
    light->setPosition(tx + dx, ty + dy);
    light->setFire();
    _light.attach(std::move(light));
    if (sounds) {
        _loop = sounds->addEffect(Sounds::FIRE_TRAP);
        if (_loop) _loop->setPosition(ix + Tile::HALF_SIZE, iy + Tile::HALF_SIZE).setVolume(SOUND_VOLUME);
    }
}

void FireTrapEntity::setExtent(double value) {
    const int extent = static_cast<int>(std::lround(_fireLength * value));
    // A box grows right and down, so a flame going up or left must move its edge too. With begin
    // 320, length 96 and value 0.5, the extent is 48 and the edge 272.
    const bool movesEdge = _direction == Direction::UP || _direction == Direction::LEFT;
    const double edge = movesEdge ? std::round(_beginPosition - (_beginPosition - _endPosition) * value) : _beginPosition;
    if (facesUpOrDown()) {
        setSize(T, extent);
        setPosition(position.x, edge);
    } else {
        setSize(extent, T);
        setPosition(edge, position.y);
    }
}

void FireTrapEntity::fireOff() {
    _state = State::NONE;
    collidable = false;
    release();
    setExtent(0);
    // Sent last, when the state is NONE and the effects are released, so a listener can activate
    // the trap again.
    endFireSignal.dispatch();
}

void FireTrapEntity::update(int ms) {
    _damageTimer += ms;
    // The clock runs in every state and restarts from 0 once full, so triggerStay harms only
    // between this update and the next.
    _canDamage = _damageTimer >= DAMAGE_TIME;
    if (_canDamage) _damageTimer = 0;
    switch (_state) {
        case State::FIRE_ON:
            _moveTween.update(ms);
            setExtent(_moveTween.value);
            if (_moveTween.done) _state = State::FIRE_HOLD_ON;
            break;
        case State::FIRE_HOLD_ON:
            _holdOnTimer -= ms;
            if (_holdOnTimer <= 0) {
                // The box stays collidable through the fade, so the fire still harms until
                // fireOff.
                _state = State::FIRE_OFF;
                _moveTween.reset();
                _fadeTween.reset();
            }
            break;
        case State::FIRE_OFF:
            _fadeTween.update(ms);
            if (Effect* e = _emitter.get()) {
                const double keep = 1 - _fadeTween.value;
                e->speedMin = _speedMin * keep;
                e->speedMax = _speedMax * keep;
                e->sizeEnd = _sizeEnd * keep;
            }
            if (_fadeTween.done) fireOff();
            break;
        case State::NONE: break;
    }
}

void FireTrapEntity::triggerStay(CreatureEntity& creature) {
    if (!_canDamage) return;
    creature.trapDamage(DAMAGE);
    if (Buff::burn) creature.addBuff(*Buff::burn, BURN_SECONDS);
}

// Shared by fireOff, destroy and the destructor, so each handle is emptied for the next call.
void FireTrapEntity::release() {
    if (effects) effects->removeEffect(_emitter);
    _emitter.reset();
    _light.release();
    if (_loop && sounds) sounds->removeEffect(_loop);
    _loop.reset();
}

void FireTrapEntity::destroy() {
    release();
    TrapEntity::destroy();
}

}  // namespace tessaly
