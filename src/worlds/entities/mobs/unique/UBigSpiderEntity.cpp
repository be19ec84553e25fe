#include "worlds/entities/mobs/unique/UBigSpiderEntity.h"

#include "EffectHelper.h"
#include "Text.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "sounds/SoundManager.h"
#include "worlds/Item.h"
#include "worlds/Tile.h"
#include "worlds/Knockback.h"

namespace tessaly {

namespace {

constexpr const char* ATLAS = "earth_unique_mobs";
constexpr int CYCLE_MS = 500;
constexpr int POISON_SECONDS = 60;

const UBigSpiderEntity::Stats& spider() {
    static const UBigSpiderEntity::Stats stats{
        6,    224, 38, 12, 6, 1, 1.75, 0.15, true, false, "boss_spider", "u_big_spider",
        {"mosquito_idle", "mosquito_move", "mosquito_attack"},
        {"mosquito_idle_light", "mosquito_move_light", "mosquito_attack_light"},
        "mosqito_part"};
    return stats;
}
const UBigSpiderEntity::Stats& shadowSpider() {
    static const UBigSpiderEntity::Stats stats{
        11,   448, 50, 10, 8, 1.2, 2, 0.2, false, true, "boss_shadow_mosquiton", "u_big_shadow_spider",
        {"mosquito_shadow_idle", "mosquito_shadow_move", "mosquito_shadow_attack"},
        {"mosquito_shadow_idle_light", "mosquito_shadow_move_light", "mosquito_shadow_attack_light"},
        "mosqito_shadow_part"};
    return stats;
}

}  // namespace

UBigSpiderEntity::UBigSpiderEntity(double x, double y) : UBigSpiderEntity(x, y, spider()) {}

UBigSpiderEntity::UBigSpiderEntity(double x, double y, const Stats& s) : BaseMasquitoEntity(x, y, 80, 115) {
    setPosition(x, y);
    textureRect = TextureRect{-85, -95, 250, 206};
    level = s.level;
    type = PREDATOR_TYPE;
    addEnemiesTypes(HUMAN_TYPE, ANIMAL_TYPE, GNOME_TYPE);
    name = Text::getValue(s.name);
    _portrait = s.portrait;
    setMaxHealth(s.health);
    setHealth(s.health);
    defense = 32;
    _damage = s.damage;
    _crit = 0.08;
    _knockback = Knockback::WEAK;
    _attackSpeed = s.attackSpeed;
    _radiusVision = s.vision * Tile::SIZE;
    _radiusAttack = toAttackRadius(s.reach);
    setMoveSpeed(s.speed);
    setMaxJumpHeight(6);
    _stepSoundSpeed = 380;
    _chancePoison = s.poison;
    _poisonTime = POISON_SECONDS;
    canSwim = s.swims;
    immuneToArrows = s.immuneToArrows;
    loadStrips(ATLAS, s.body, s.glow, CYCLE_MS, CYCLE_MS, CYCLE_MS);
    _partsFrames = framesOf(s.parts, ATLAS);
    _partsIndeces = {0, 1, 1, 2, 2, 3};
    _spreadParts = {true, false, false, false, false, false};
    _attackSounds = &Sounds::BIG_SPIDER_ATTACK;
    _hitSounds = &Sounds::BIG_SPIDER_HIT;
    _deathSounds = &Sounds::BIG_SPIDER_DEATH;
    _idleSounds = &Sounds::BIG_SPIDER_IDLE;
    canDamageFromFall = false;
    makeUnique();
}

void UBigSpiderEntity::death() {
    BaseMasquitoEntity::death();
    if (sounds) sounds->playEffect(Sounds::USPIDER_EXPLOSION, center.x, center.y);
    EffectHelper::worldEffect(Effect::USPIDER_EXPLOSION, center.x, center.y);
}

void UBigSpiderEntity::dropLoot() {
    BaseMasquitoEntity::dropLoot();
    dropGeneralItem(0.3, *Item::BLOODY_SUNRISE_KATANA);
}

UBigShadowSpiderEntity::UBigShadowSpiderEntity(double x, double y) : UBigSpiderEntity(x, y, shadowSpider()) {}

void UBigShadowSpiderEntity::dropLoot() {
    BaseMasquitoEntity::dropLoot();
    dropGeneralItem(0.3, *Item::SCYTHE);
}

}  // namespace tessaly
