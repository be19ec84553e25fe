/*
 * Builds two spider bosses through one shared constructor: each public constructor passes a row of
 * fight stats and picture names, plus a poison chance, to the protected one, which sets up the
 * base class with them. Both kinds share a death that adds a sound and an effect at the body's
 * centre. Each adds one item of its own to the base loot, and the shadow kind bypasses its
 * parent's drop to do so.
 */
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
constexpr int POISON_SECONDS = 60;

constexpr int ENEMIES = CreatureEntity::HUMAN_TYPE | CreatureEntity::ANIMAL_TYPE | CreatureEntity::GNOME_TYPE;

const BossRow SPIDER{
    .fight = {.name = "boss_spider", .level = 6, .type = CreatureEntity::PREDATOR_TYPE, .enemies = ENEMIES,
              .defense = 32, .health = 224, .moveSpeed = 1.75, .stepSoundMs = 380, .crit = 0.08, .damage = 38,
              .knockback = Knockback::WEAK, .attackSpeed = 12, .reachTiles = 1, .exactReach = true,
              .visionTiles = 6, .idleSounds = &Sounds::BIG_SPIDER_IDLE, .hitSounds = &Sounds::BIG_SPIDER_HIT,
              .deathSounds = &Sounds::BIG_SPIDER_DEATH, .attackSounds = &Sounds::BIG_SPIDER_ATTACK},
    .portrait = "u_big_spider",
    .body = {"mosquito_idle", "mosquito_move", "mosquito_attack"},
    .glow = {"mosquito_idle_light", "mosquito_move_light", "mosquito_attack_light"},
    .parts = "mosqito_part",
    .jumpTiles = 6};
// Health doubles from 224 to 448 and damage goes from 38 to 50 against the row above, while
// defence stays at 32.
const BossRow SHADOW_SPIDER{
    .fight = {.name = "boss_shadow_mosquiton", .level = 11, .type = CreatureEntity::PREDATOR_TYPE,
              .enemies = ENEMIES, .defense = 32, .health = 448, .moveSpeed = 2, .stepSoundMs = 380, .crit = 0.08,
              .damage = 50, .knockback = Knockback::WEAK, .attackSpeed = 10, .reachTiles = 1.2,
              .exactReach = true, .visionTiles = 8, .idleSounds = &Sounds::BIG_SPIDER_IDLE,
              .hitSounds = &Sounds::BIG_SPIDER_HIT, .deathSounds = &Sounds::BIG_SPIDER_DEATH,
              .attackSounds = &Sounds::BIG_SPIDER_ATTACK},
    .portrait = "u_big_shadow_spider",
    .body = {"mosquito_shadow_idle", "mosquito_shadow_move", "mosquito_shadow_attack"},
    .glow = {"mosquito_shadow_idle_light", "mosquito_shadow_move_light", "mosquito_shadow_attack_light"},
    .parts = "mosqito_shadow_part",
    .jumpTiles = 6,
    .swims = false,
    .immuneToArrows = true};
constexpr double POISON = 0.15, SHADOW_POISON = 0.2;

}  // namespace

UBigSpiderEntity::UBigSpiderEntity(double x, double y) : UBigSpiderEntity(x, y, SPIDER, POISON) {}

UBigSpiderEntity::UBigSpiderEntity(double x, double y, const BossRow& row, double poison)
    : BaseMasquitoEntity(x, y, 80, 115) {
    setPosition(x, y);
    // Offset and size of the picture relative to the 80 by 115 body: -85 + 250 = 165, which is 85
    // past the right edge, so the picture is centred on the body.
    textureRect = TextureRect{-85, -95, 250, 206};
    setBoss(row, ATLAS);
    _chancePoison = poison;
    _poisonTime = POISON_SECONDS;
    setParts({0, 1, 1, 2, 2, 3}, true);
}

void UBigSpiderEntity::death() {
    BaseMasquitoEntity::death();
    // There may be no sound manager, so only the sound is guarded; the explosion effect is
    // requested either way.
    if (sounds) sounds->playEffect(Sounds::USPIDER_EXPLOSION, center.x, center.y);
    EffectHelper::worldEffect(Effect::USPIDER_EXPLOSION, center.x, center.y);
}

void UBigSpiderEntity::dropLoot() {
    BaseMasquitoEntity::dropLoot();
    dropGeneralItem(0.3, *Item::BLOODY_SUNRISE_KATANA);
}

UBigShadowSpiderEntity::UBigShadowSpiderEntity(double x, double y)
    : UBigSpiderEntity(x, y, SHADOW_SPIDER, SHADOW_POISON) {}

void UBigShadowSpiderEntity::dropLoot() {
    // Calls the grandparent on purpose: going through UBigSpiderEntity would also roll for its
    // katana.
    BaseMasquitoEntity::dropLoot();
    dropGeneralItem(0.3, *Item::SCYTHE);
}

}  // namespace tessaly
