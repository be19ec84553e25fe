#include "worlds/entities/mobs/base/BaseMechanicalGolemEntity.h"

#include <algorithm>

#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "worlds/Knockback.h"
#include "worlds/Tile.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/mobs/base/MachineParts.h"

namespace tessaly {

namespace {
constexpr int PACK_MS = 600;

void playAt(const Sound& sound, const Point& at) {
    if (GameComponent::sounds) GameComponent::sounds->playEffect(sound, at.x, at.y);
}
}  // namespace

BaseMechanicalGolemEntity::BaseMechanicalGolemEntity(double x, double y, const char* nameKey,
                                                     const std::string& prefix)
    : CombatMobEntity(x, y, BOX_WIDTH, BOX_HEIGHT) {
    setStats(FighterStats{.name = nameKey,
                          .level = 7,
                          .type = ELEMENTAL_TYPE,
                          .enemies = UNDEAD_TYPE | DEMON_TYPE | HUMAN_TYPE | GNOME_TYPE | ANIMAL_TYPE | PREDATOR_TYPE,
                          .defense = 42,
                          .health = 200,
                          .moveSpeed = 1.2,
                          .stepSoundMs = 1000,
                          .crit = 0.08,
                          .damage = 42,
                          .knockback = Knockback::AVERAGE,
                          .attackSpeed = 14,
                          .reachTiles = 1.8,
                          .visionTiles = 5,
                          .combatType = SLICE_COMBAT_TYPE,
                          .hitSounds = &Sounds::MECH_GOLEM_HIT,
                          .deathSounds = &Sounds::MECH_GOLEM_DEATH,
                          .attackSounds = &Sounds::MECH_GOLEM_ATTACK});
    textureRect = TextureRect{-44, -34, 148, 145};
    material = STONE_MATERIAL;
    state = PACKED_STATE;
    canSwim = false;
    needOxygen = false;
    canKnockback = false;
    canDamageFromMagma = false;
    canDamageFromFall = false;
    immuneToArrows = true;
    _icon = mobIcon(prefix);
    _idleFrames = framesOf(prefix + "_idle", ATLAS);
    _moveFrames = framesOf(prefix + "_move", ATLAS);
    _attackFrames = framesOf(prefix + "_attack", ATLAS);
    _packFrames = framesOf(prefix + "_pack", ATLAS);
    _partsFrames = framesOf(prefix + "_part", ATLAS);
    _idleAnim = Animation(600, framesOr(_idleFrames, DRAWN_IDLE_FRAMES));
    _moveAnim = Animation(700, framesOr(_moveFrames, DRAWN_MOVE_FRAMES));
    _attackAnim = Animation(600, framesOr(_attackFrames, DRAWN_ATTACK_FRAMES));
    // The folding takes its time even where its pictures are missing.
    const int packCount = framesOr(_packFrames, 6);
    _packAnimation = Animation(PACK_MS, packCount);
    _unpackAnimation = Animation(PACK_MS, packCount, true, true);
    _partsIndeces = {0, 1, 2, 3, 3, 3, 4, 4};
    _spreadParts.assign(_partsIndeces.size(), false);
}

void BaseMechanicalGolemEntity::explosionDamage(int) {}
void BaseMechanicalGolemEntity::trapDamage(int) {}

bool BaseMechanicalGolemEntity::addBuff(Buff& buff, int seconds) {
    return !machine::refuses(buff) && CombatMobEntity::addBuff(buff, seconds);
}

Effect* BaseMechanicalGolemEntity::createHitEffect() { return machine::hitEffect(); }

void BaseMechanicalGolemEntity::attackCreature(CreatureEntity& creature) {
    CombatMobEntity::attackCreature(creature);
    creature.addVelocity(0, direction, THROW_UP, -1);
}

const SoundVector* BaseMechanicalGolemEntity::getStepSounds(const Block&) { return &Sounds::STEP_MECH_GOLEM; }

bool BaseMechanicalGolemEntity::busy() const {
    return state == ATTACK_STATE || state == CHASE_STATE || state == PACK_STATE || state == UNPACK_STATE;
}

void BaseMechanicalGolemEntity::fold() {
    state = PACK_STATE;
    playAt(Sounds::MECH_GOLEM_PACK, center);
}

void BaseMechanicalGolemEntity::nothingInSight() { fold(); }

void BaseMechanicalGolemEntity::updateState() {
    if (busy()) return;
    CreatureEntity* candidate = getTarget(_radiusVision);
    _target = canChase() ? Handle<CreatureEntity>(candidate) : Handle<CreatureEntity>();
    if (CreatureEntity* target = _target.get()) {
        if (state == PACKED_STATE) {
            state = UNPACK_STATE;
            direction = target->center.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
            playAt(Sounds::MECH_GOLEM_UNPACK, center);
        } else {
            state = CHASE_STATE;
        }
    } else if (state != PACKED_STATE && !candidate) {
        nothingInSight();
    }
}

void BaseMechanicalGolemEntity::attackInReach(CreatureEntity&) {
    if (!canAttack()) return;
    setAttackState(_attackAnim, _attackSpeed);
    attack();
}

void BaseMechanicalGolemEntity::updateAI(int ms) {
    switch (state) {
        case PACK_STATE:
            if (_packAnimation.update(ms)) state = PACKED_STATE;
            return;
        case UNPACK_STATE:
            if (_unpackAnimation.update(ms)) idle();
            return;
        case PACKED_STATE:
            if (getHealth() < maxHealth()) setHealth(getHealth() + 1);
            return;
        default: updateCombatState(ms);
    }
}

const Texture2D* BaseMechanicalGolemEntity::packedFrame() const {
    return _packFrames && !_packFrames->empty() ? _packFrames->back().get() : nullptr;
}

const Texture2D* BaseMechanicalGolemEntity::bodyFrame() const {
    switch (state) {
        case ATTACK_STATE: return frameAt(_attackFrames, _attackAnim.currentFrame());
        case PACK_STATE: return frameAt(_packFrames, _packAnimation.currentFrame());
        case PACKED_STATE: return packedFrame();
        case UNPACK_STATE: return frameAt(_packFrames, _unpackAnimation.currentFrame());
        default:
            return velocity.x == 0 ? frameAt(_idleFrames, _idleAnim.currentFrame())
                                   : frameAt(_moveFrames, _moveAnim.currentFrame());
    }
}

}  // namespace tessaly
