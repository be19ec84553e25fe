/*
 * Drives a fighter through folding and unfolding on top of the base's states. updateState makes
 * the decisions and stays out while busy() holds; updateAI plays the fold or unfold to its end and
 * sets the state that follows. A packed machine that sees a target goes through UNPACK_STATE and
 * idle before a later decision lets it chase.
 */
#include "worlds/entities/mobs/base/FoldingMachineEntity.h"

#include <utility>

#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "worlds/entities/mobs/base/MachineParts.h"

namespace tessaly {

FoldingMachineEntity::FoldingMachineEntity(double x, double y, int boxWidth, int boxHeight)
    : CombatMobEntity(x, y, boxWidth, boxHeight) {
    material = STONE_MATERIAL;
    state = PACKED_STATE;
    canSwim = false;
    needOxygen = false;
    canKnockback = false;
    canDamageFromMagma = false;
    canDamageFromFall = false;
    immuneToArrows = true;
}

void FoldingMachineEntity::explosionDamage(int) {}
void FoldingMachineEntity::trapDamage(int) {}

bool FoldingMachineEntity::addBuff(Buff& buff, int seconds) {
    return !machine::refuses(buff) && CombatMobEntity::addBuff(buff, seconds);
}

Effect* FoldingMachineEntity::createHitEffect() { return machine::hitEffect(); }

void FoldingMachineEntity::attackCreature(CreatureEntity& creature) {
    CombatMobEntity::attackCreature(creature);
    // Added after the base's blow, on top of whatever velocity that gave the target.
    creature.addVelocity(0, direction, THROW_UP, -1);
}

const SoundVector* FoldingMachineEntity::getStepSounds(const Block&) { return &Sounds::STEP_MECH_GOLEM; }

bool FoldingMachineEntity::busy() const {
    return state == ATTACK_STATE || state == CHASE_STATE || state == PACK_STATE || state == UNPACK_STATE;
}

void FoldingMachineEntity::fold() {
    state = PACK_STATE;
    playAtCenter(Sounds::MECH_GOLEM_PACK);
}

// A hook for subclasses: a machine with a post can walk back first and call fold() once it is
// there.
void FoldingMachineEntity::nothingInSight() { fold(); }

void FoldingMachineEntity::updateState() {
    if (busy()) return;
    CreatureEntity* candidate = getTarget(_radiusVision);
    // The candidate is kept apart from _target: when canChase() is false the target is cleared,
    // but a creature in sight still keeps the machine from folding.
    _target = canChase() ? Handle<CreatureEntity>(candidate) : Handle<CreatureEntity>();
    if (CreatureEntity* target = _target.get()) {
        if (state == PACKED_STATE) {
            state = UNPACK_STATE;
            direction = target->center.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
            playAtCenter(Sounds::MECH_GOLEM_UNPACK);
        } else {
            state = CHASE_STATE;
        }
    } else if (state != PACKED_STATE && !candidate) {
        nothingInSight();
    }
}

void FoldingMachineEntity::updateAI(int ms) {
    switch (state) {
        case PACK_STATE:
            if (_packAnimation.update(ms)) state = PACKED_STATE;
            return;
        case UNPACK_STATE:
            if (_unpackAnimation.update(ms)) idle();
            return;
        case PACKED_STATE:
            // Mends one point per step and stops at the maximum; in the other states this line is
            // not reached.
            if (getHealth() < maxHealth()) setHealth(getHealth() + 1);
            return;
        default: CombatMobEntity::updateAI(ms);
    }
}

void FoldingMachineEntity::setPackFrames(Frames frames, int drawn) {
    _packFrames = std::move(frames);
    const int count = framesOr(_packFrames, drawn);
    _packAnimation = Animation(PACK_MS, count);
    // Both directions share one frame count and one duration, so unfolding mirrors folding.
    _unpackAnimation = Animation(PACK_MS, count, true, true);
}

void FoldingMachineEntity::playAtCenter(const Sound& sound) const {
    if (sounds) sounds->playEffect(sound, center.x, center.y);
}

const Texture2D* FoldingMachineEntity::packedFrame() const {
    // The last pack frame shows the machine fully folded; null when the strip is missing or empty.
    return _packFrames && !_packFrames->empty() ? _packFrames->back().get() : nullptr;
}

}  // namespace tessaly
