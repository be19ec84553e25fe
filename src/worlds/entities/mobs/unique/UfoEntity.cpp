#include "worlds/entities/mobs/unique/UfoEntity.h"

#include "Text.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "worlds/Item.h"
#include "worlds/Tile.h"
#include "worlds/Knockback.h"

namespace tessaly {

namespace {

constexpr const char* ATLAS = "general_mobs";
constexpr int CYCLE_MS = 500;
// A flicker over the first three attack pictures, 28 ms each.
constexpr double FLICKER_SECONDS = 0.46;
const std::vector<int> FLICKER = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1};

const UfoEntity::Stats& ufo() {
    static const UfoEntity::Stats stats{6,    400,  40,  38,         0.08,       12,
                                        6,    4,    1.75, 6,         "boss_ufo", "u_big_ufo",
                                        {"ufo_idle", "ufo_move", "ufo_attack"},
                                        {"ufo_idle_light", "ufo_move_light", "ufo_attack_light"},
                                        "ufo_part"};
    return stats;
}
const UfoEntity::Stats& ufoShadow() {
    static const UfoEntity::Stats stats{
        13,   1200, 50,  60, 0.15, 10, 10, 4.5, 2.2, 7, "boss_shadow_ufo", "u_big_shadow_ufo",
        {"ufo_shadow_idle", "ufo_shadow_move", "ufo_shadow_attack"},
        {"ufo_shadow_idle_light", "ufo_shadow_move_light", "ufo_shadow_attack_light"},
        "ufo_shadow_part"};
    return stats;
}

}  // namespace

UfoEntity::UfoEntity(double x, double y) : UfoEntity(x, y, ufo()) {}

UfoEntity::UfoEntity(double x, double y, const Stats& s)
    : BossLayers(x, y, 100, 120), _superAttackAnim(FLICKER_SECONDS, FLICKER) {
    setPosition(x, y);
    _delayBeforeDamage = DELAY_BEFORE_DAMAGE;
    textureRect = TextureRect{-150, -60, 400, 250};
    level = s.level;
    type = PREDATOR_TYPE;
    addEnemiesTypes(HUMAN_TYPE, ANIMAL_TYPE, GNOME_TYPE);
    name = Text::getValue(s.name);
    _portrait = s.portrait;
    setMaxHealth(s.health);
    setHealth(s.health);
    defense = s.defense;
    _damage = s.damage;
    _crit = s.crit;
    _knockback = Knockback::VERY_HEAVY;
    _attackSpeed = s.attackSpeed;
    _radiusVision = s.vision * Tile::SIZE;
    _radiusAttack = toAttackRadius(s.reach);
    setMoveSpeed(s.speed);
    setMaxJumpHeight(s.jump);
    _stepSoundSpeed = 380;
    immuneToArrows = true;
    loadStrips(ATLAS, s.body, s.glow, CYCLE_MS, CYCLE_MS, CYCLE_MS);
    _partsFrames = framesOf(s.parts, ATLAS);
    _partsIndeces = {0, 1, 1, 1, 2, 2, 3, 3};
    _spreadParts.assign(_partsIndeces.size(), false);
    _attackSounds = &Sounds::UFO_ATTACK;
    _hitSounds = &Sounds::BOSS_ROBOT_HIT;
    _deathSounds = &Sounds::UFO_DEAD;
    canDamageFromFall = false;
    makeUnique();
    // Unplaced, so it sounds the same wherever the machine is.
    if (sounds) {
        _chainsowSound = sounds->addEffect(Sounds::UFO_BOSS_LOOP);
        if (_chainsowSound) _chainsowSound->setVolume(LOOP_VOLUME);
    }
}

UfoEntity::~UfoEntity() {
    if (sounds && _chainsowSound) sounds->removeEffect(_chainsowSound);
}

void UfoEntity::render(SpriteBatch& batch) { drawByState(batch, _superAttackAnim.currentFrame()); }

bool UfoEntity::addBuff(Buff& buff, int seconds) { return !shrugsOff(buff) && BossLayers::addBuff(buff, seconds); }

void UfoEntity::destroy() {
    if (sounds && _chainsowSound) sounds->removeEffect(_chainsowSound);
    _chainsowSound.reset();
    BossLayers::destroy();
}

Effect* UfoEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_GREEN) : nullptr; }

void UfoEntity::updateAI(int ms) {
    BossLayers::updateAI(ms);
    _superAttackAnim.update(ms);
    hover();
}

void UfoEntity::updateState() {
    if (state == CHASE_STATE || state == ATTACK_STATE) return;
    _target = canChase() ? Handle<CreatureEntity>(getTarget(_radiusVision)) : Handle<CreatureEntity>();
    if (_target) state = CHASE_STATE;
}

void UfoEntity::dropLoot() {
    BossLayers::dropLoot();
    dropGeneralItem(0.3, *Item::GROMON);
}

UfoShadowEntity::UfoShadowEntity(double x, double y) : UfoEntity(x, y, ufoShadow()) {}

void UfoShadowEntity::dropLoot() {
    MobEntity::dropLoot();
    dropOneItem(0.3, {Item::ANAPTAN_HELMET, Item::ANAPTAN_CHAINMAIL, Item::ANAPTAN_GREAVES});
}

}  // namespace tessaly
