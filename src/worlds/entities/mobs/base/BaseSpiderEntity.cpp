#include "worlds/entities/mobs/base/BaseSpiderEntity.h"

#include <string>

#include "effects/EffectManager.h"
#include "graphics/SpriteBatch.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"

namespace tessaly {

BaseSpiderEntity::BaseSpiderEntity(int boxWidth, int boxHeight, std::string_view look)
    : CombatMobEntity(0, 0, boxWidth, boxHeight) {
    type = PREDATOR_TYPE;
    addEnemiesTypes(HUMAN_TYPE, ANIMAL_TYPE, GNOME_TYPE);
    canDamageFromFall = false;
    const std::string prefix(look);
    _idleFrames = framesOf(prefix + "_idle", ATLAS);
    _moveFrames = framesOf(prefix + "_move", ATLAS);
    _attackFrames = framesOf(prefix + "_attack", ATLAS);
    _partsFrames = framesOf(prefix + "_part", ATLAS);
    _partsIndeces = {0, 1, 1, 2, 2, 3};
    _spreadParts = {true, false, false, false, false, false};
}

void BaseSpiderEntity::render(SpriteBatch& batch) {
    const Texture2D* frame =
        state == ATTACK_STATE ? frameAt(_attackFrames, _attackAnim.currentFrame()) : idleOrMoveFrame();
    if (frame) drawFrame(batch, *frame);
}

bool BaseSpiderEntity::addBuff(Buff& buff, int seconds) {
    if (&buff == Buff::web || &buff == Buff::poison) return false;
    return CombatMobEntity::addBuff(buff, seconds);
}

Effect* BaseSpiderEntity::createHitEffect() {
    // Spider blood keeps its colour in the dark.
    return effects ? &effects->addEffect(Effect::BLOOD_GREEN)->setScale(_bloodScale) : nullptr;
}

const SoundVector* BaseSpiderEntity::getStepSounds(const Block&) { return _stepSounds; }

void BaseSpiderEntity::updateState() {
    if (state == CHASE_STATE || state == ATTACK_STATE) return;
    _target = canChase() ? Handle<CreatureEntity>(getTarget(_radiusVision)) : Handle<CreatureEntity>();
    if (_target) {
        state = CHASE_STATE;
        return;
    }
    _enemy = Handle<CreatureEntity>(getEnemy(RADIUS_WATCH));
    if (const CreatureEntity* enemy = _enemy.get())
        direction = enemy->center.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
    updateState_IdleAndMove();
}

void BaseSpiderEntity::dropPowder(double chance) {
    if (Item::INVISIBILITY_POWDER) dropGeneralItem(chance, *Item::INVISIBILITY_POWDER);
}

}  // namespace tessaly
