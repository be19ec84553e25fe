#include "worlds/entities/mobs/unique/UZombieEntity.h"

#include "Text.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "worlds/Item.h"
#include "worlds/Tile.h"
#include "worlds/Knockback.h"

namespace tessaly {

namespace {

constexpr const char* ATLAS = "earth_unique_mobs";

const UZombieEntity::Stats& zombie() {
    static const UZombieEntity::Stats stats{
        7,    208, 49, 0.08, 14, 2.6, 8, 1.5, false, 500, "boss_zombie", "u_zombie",
        {"zombie_idle", "zombie_move", "zombie_attack"},
        {"zombie_eye_idle", "zombie_eye_move", "zombie_eye_attack"},
        "zombie_part"};
    return stats;
}
const UZombieEntity::Stats& tyrant() {
    static const UZombieEntity::Stats stats{
        12,   416, 55, 0.16, 10, 2.9, 10, 1.9, true, 400, "boss_shadow_tyrant", "u_shadow_zombie",
        {"zombie_shadow_idle", "zombie_shadow_move", "zombie_shadow_attack"},
        {"zombie_shadow_eye_idle", "zombie_shadow_eye_move", "zombie_shadow_eye_attack"},
        "zombie_shadow_part"};
    return stats;
}

}  // namespace

UZombieEntity::UZombieEntity(double x, double y) : UZombieEntity(x, y, zombie()) {}

UZombieEntity::UZombieEntity(double x, double y, const Stats& s) : BossLayers(x, y, 50, 92) {
    setPosition(x, y);
    textureRect = TextureRect{-100, -68, 250, 160};
    level = s.level;
    type = UNDEAD_TYPE;
    addEnemiesTypes(HUMAN_TYPE, GNOME_TYPE, ELEMENTAL_TYPE, DEMON_TYPE);
    name = Text::getValue(s.name);
    _portrait = s.portrait;
    setMaxHealth(s.health);
    setHealth(s.health);
    defense = 42;
    _damage = s.damage;
    _crit = s.crit;
    _knockback = Knockback::HEAVY;
    _attackSpeed = s.attackSpeed;
    _combatType = CHOP_COMBAT_TYPE;
    _radiusAttack = toAttackRadius(s.reach);
    _radiusVision = s.vision * Tile::SIZE;
    setMoveSpeed(s.speed);
    _stepSoundSpeed = 360;
    canSwim = false;
    _canFieryLight = false;  // a boss never burns in the morning
    immuneToArrows = s.immuneToArrows;
    loadStrips(ATLAS, s.body, s.eyes, s.cycleMs, s.cycleMs, s.cycleMs);
    _partsFrames = framesOf(s.parts, ATLAS);
    _partsIndeces = {0, 1, 2, 1, 2};
    _spreadParts = {true, false, false, false, false};
    _idleSounds = &Sounds::UZOMBIE_IDLE;
    _hitSounds = &Sounds::UZOMBIE_HIT;
    _deathSounds = &Sounds::UZOMBIE_DEATH;
    _attackSounds = &Sounds::UZOMBIE_ATTACK;
    needOxygen = false;
    makeUnique();
}

void UZombieEntity::render(SpriteBatch& batch) { drawByState(batch, _attackAnim.currentFrame()); }

// Blue blood, which keeps its colour in the dark.
Effect* UZombieEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_BLUE) : nullptr; }

void UZombieEntity::attackCreature(CreatureEntity& victim) {
    BossLayers::attackCreature(victim);
    victim.addVelocity(0, RIGHT_DIRECTION, THROW_UP, -1);
}

void UZombieEntity::dropLoot() {
    BossLayers::dropLoot();
    dropOneItem(0.5, {Item::ZARTANE_HELMET, Item::ZARTANE_CHAINMAIL, Item::ZARTANE_GREAVES});
    dropGeneralItem(1, *Item::LUMINARY);
}

UShadowZombieEntity::UShadowZombieEntity(double x, double y) : UZombieEntity(x, y, tyrant()) {}

void UShadowZombieEntity::dropLoot() {
    BaseZombieEntity::dropLoot();
    dropGeneralItem(0.3, *Item::ALLIGATOR);
}

}  // namespace tessaly
