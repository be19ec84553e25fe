/*
 * Runs a character through its life: while the emergence effect is active only the standing frames
 * and the effect advance, and otherwise the mob's usual step applies. Each decision wanders first
 * and then corrects the choice against the border, and the walking step turns the resulting state
 * and facing into speed. The border has to be set before the first decision.
 */
#include "worlds/entities/NpcEntity.h"

#include "Text.h"
#include "assets/Images.h"
#include "utils/Random.h"

namespace tessaly {

NpcEntity::NpcEntity(double x, double y, int boxWidth, int boxHeight) : MobEntity(x, y, boxWidth, boxHeight) {
    type = NPC_TYPE;
    immortal = true;
}

void NpcEntity::setNpcBorder(int minX, int maxX) {
    _minX = minX;
    _maxX = maxX;
}

void NpcEntity::activateShowEffect() { _emergence.show(center); }
void NpcEntity::activateHideEffect() { _emergence.hide(); }

void NpcEntity::setRow(const Row& row) {
    textureRect = row.rect;
    level = row.level;
    name = Text::getValue(row.name);
    _icon = &Images::get(Images::MOBS_ICONS, row.icon).image();
    setMaxHealth(row.health);
    setHealth(row.health);
    setMoveSpeed(row.mostSpeed > row.leastSpeed ? Random::nextNumber(row.leastSpeed, row.mostSpeed) : row.leastSpeed);
    _stepSoundSpeed = row.stepSoundMs;
    setIdleFrames(row.idleFrames, row.atlas, row.idleMs);
    setMoveFrames(row.moveFrames, row.atlas, row.moveMs);
    // Only the pointers are kept, so the sound sets must outlive the character.
    _idleSounds = row.idleSounds;
    _hitSounds = row.hitSounds;
}

void NpcEntity::setIdleFrames(const std::string& prefix, const std::string& atlas, int cycleMs) {
    _idleFrames = framesOf(prefix, atlas);
    _idleAnim = Animation(cycleMs, int(_idleFrames->size()));
}

void NpcEntity::setMoveFrames(const std::string& prefix, const std::string& atlas, int cycleMs) {
    _moveFrames = framesOf(prefix, atlas);
    _moveAnim = Animation(cycleMs, int(_moveFrames->size()));
}

void NpcEntity::update(int ms) {
    if (!_emergence.active()) {
        MobEntity::update(ms);
        return;
    }
    _idleAnim.update(ms);
    if (_emergence.update(ms)) active = false;
}

void NpcEntity::walk() { velocity.x += moveSpeed() * direction; }

void NpcEntity::updateAI(int) {
    if (state == MOVE_STATE) walk();
}

void NpcEntity::updateState() {
    updateState_IdleAndMove();
    // Comes last so that the border overrules the wandering just chosen.
    keepWithinBorder();
}

bool NpcEntity::keepWithinBorder(bool stillToStop) {
    const auto stopsHere = [&] {
        if (!(Random::probability() < STOP_AT_BORDER_CHANCE) || (stillToStop && velocity.y != 0)) return false;
        idle();
        return true;
    };
    // With minX 100, x 90 gives 10, within the slack, and may stop it; x 80 gives 20 and sends it
    // right. Well inside the border the value is negative.
    const int beforeLeft = static_cast<int>(_minX - position.x);
    if (beforeLeft >= 0 && beforeLeft <= BORDER_SLACK) {
        if (stopsHere()) return true;
    } else if (beforeLeft > BORDER_SLACK) {
        // This call also clears an initial march, which would otherwise put the old facing back
        // after the decision.
        move();
        direction = RIGHT_DIRECTION;
        return true;
    }
    const int pastRight = static_cast<int>(position.x + width - _maxX);
    if (pastRight >= 0 && pastRight <= BORDER_SLACK) return stopsHere();
    if (pastRight > BORDER_SLACK) {
        move();
        direction = LEFT_DIRECTION;
        return true;
    }
    return false;
}

void NpcEntity::render(SpriteBatch& batch) {
    if (!_emergence.active()) {
        if (const Texture2D* frame = currentFrame()) drawFrame(batch, *frame);
        return;
    }
    // Uses the standing frames, the ones update advances during the effect.
    if (const Texture2D* frame = frameAt(_idleFrames, _idleAnim.currentFrame())) _emergence.draw(batch, *this, *frame);
}

}  // namespace tessaly
