/*
 * Runs a spinning blade back and forth at right angles to the trap's facing, and hurts and knocks
 * back creatures that come into it. activate() only picks the direction of the next stroke and is
 * ignored while one is under way; update() moves the blade until the stroke ends, where it rests
 * until the next activation. The spin goes on at rest too.
 */
#include "worlds/entities/colliders/traps/SawTrapEntity.h"

#include <algorithm>
#include <cmath>

#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "KazruScreen.h"
#include "graphics/SpriteEffect.h"
#include "sounds/SoundManager.h"
#include "worlds/Direction.h"
#include "worlds/Tile.h"

namespace tessaly {

SawTrapEntity::SawTrapEntity(int facing) : TrapEntity(facing) {
    if (facesUpOrDown()) setSize(LENGTH, THICKNESS);
    else setSize(THICKNESS, LENGTH);
    textureRect = TextureRect{0, 0, width, height};
    _flip = _direction == Direction::DOWN ? SpriteEffect::FLIP_VERTICAL
            : _direction == Direction::RIGHT ? SpriteEffect::FLIP_HORIZONTAL
                                             : SpriteEffect::NONE;
    _frames = colliderFrames(facesUpOrDown() ? "saw_top" : "saw_left");
    _tween.setDuration(STROKE_SECONDS).setValueRange(0, 1).setEasyCallback(&Sine::easeInOut);
}

double SawTrapEntity::along() const { return facesUpOrDown() ? position.x : position.y; }

void SawTrapEntity::setAlong(double value) {
    if (facesUpOrDown()) setPosition(value, position.y);
    else setPosition(position.x, value);
}

void SawTrapEntity::activate() {
    // The start is read once, at the first activation, so the blade must already be in its place
    // by then; later strokes run between these two stored ends.
    if (!_positionInitialized) {
        _positionInitialized = true;
        _beginPosition = along();
        // The travel is three tiles less the blade's own length, so the far edge stops three tiles
        // from where the near edge began.
        _endPosition = _beginPosition + 3 * Tile::SIZE - LENGTH;
    }
    if (_state == State::NONE || _state == State::BACKWARD_END) _state = State::FORWARD;
    else if (_state == State::FORWARD_END) _state = State::BACKWARD;
}

void SawTrapEntity::stroke(double from, double to, State whenDone, int ms) {
    _tween.update(ms);
    setAlong(std::trunc(from + (to - from) * _tween.value));
    if (!_tween.done) return;
    _state = whenDone;
    // Rewound for the next stroke, which would otherwise find the tween already done.
    _tween.reset();
}

void SawTrapEntity::update(int ms) {
    const int count = _frames ? static_cast<int>(_frames->size()) : 0;
    if (count > 0) {
        // With 3 frames each one lasts 33 ms; the minimum of 1 keeps the divisions below from
        // dividing by zero with more than 100 frames.
        const int frameMs = std::max(1, SPIN_MS / count);
        _frameTimer += ms;
        _frame = (_frame + _frameTimer / frameMs) % count;
        _frameTimer %= frameMs;
    }
    if (_state == State::FORWARD) stroke(_beginPosition, _endPosition, State::FORWARD_END, ms);
    else if (_state == State::BACKWARD) stroke(_endPosition, _beginPosition, State::BACKWARD_END, ms);
}

void SawTrapEntity::render(SpriteBatch& batch) {
    if (!_frames || _frames->empty()) return;
    const Texture2D& frame = *(*_frames)[static_cast<size_t>(_frame)];
    const double sx = screen ? screen->x : 0, sy = screen ? screen->y : 0;
    batch.draw(frame, static_cast<float>(position.x - sx), static_cast<float>(position.y - sy), 0, 0, -1, -1, color, 1,
               _flip);
}

void SawTrapEntity::triggerEnter(CreatureEntity& creature) {
    creature.trapDamage(DAMAGE);
    knockInFacing(creature, KNOCKBACK);
    if (sounds) sounds->playEffect(Sounds::SAW_TRAP_HIT, center.x, center.y, HIT_VOLUME);
}

}  // namespace tessaly
