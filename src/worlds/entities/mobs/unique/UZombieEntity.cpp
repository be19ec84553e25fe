/*
 * Creates the zombie boss and its shadow tyrant from two data rows through one protected
 * constructor. A blow first does what the base classes do and then throws the victim straight up.
 * The zombie adds armour and a certain item to the base loot; the tyrant steps past that list and
 * adds only its own item.
 */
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

// Takes in ELEMENTAL_TYPE, so elemental bosses count as enemies here even if their own masks leave
// the undead out.
constexpr int ENEMIES = CreatureEntity::HUMAN_TYPE | CreatureEntity::GNOME_TYPE | CreatureEntity::ELEMENTAL_TYPE |
                      CreatureEntity::DEMON_TYPE;

const BossRow ZOMBIE{
    .fight = {.name = "boss_zombie", .level = 7, .type = CreatureEntity::UNDEAD_TYPE, .enemies = ENEMIES,
              .defense = 42, .health = 208, .moveSpeed = 1.5, .stepSoundMs = 360, .crit = 0.08, .damage = 49,
              .knockback = Knockback::HEAVY, .attackSpeed = 14, .reachTiles = 2.6, .exactReach = true,
              .visionTiles = 8, .combatType = CreatureEntity::CHOP_COMBAT_TYPE, .idleSounds = &Sounds::UZOMBIE_IDLE,
              .hitSounds = &Sounds::UZOMBIE_HIT, .deathSounds = &Sounds::UZOMBIE_DEATH,
              .attackSounds = &Sounds::UZOMBIE_ATTACK},
    .portrait = "u_zombie",
    .body = {"zombie_idle", "zombie_move", "zombie_attack"},
    .glow = {"zombie_eye_idle", "zombie_eye_move", "zombie_eye_attack"},
    .parts = "zombie_part",
    .swims = false};
// Twice the zombie's health (416 against 208) and twice its crit (0.16 against 0.08). The three
// cycle lengths are spelled out as 400 ms, where the zombie's row keeps the BossRow defaults.
const BossRow TYRANT{
    .fight = {.name = "boss_shadow_tyrant", .level = 12, .type = CreatureEntity::UNDEAD_TYPE, .enemies = ENEMIES,
              .defense = 42, .health = 416, .moveSpeed = 1.9, .stepSoundMs = 360, .crit = 0.16, .damage = 55,
              .knockback = Knockback::HEAVY, .attackSpeed = 10, .reachTiles = 2.9, .exactReach = true,
              .visionTiles = 10, .combatType = CreatureEntity::CHOP_COMBAT_TYPE,
              .idleSounds = &Sounds::UZOMBIE_IDLE, .hitSounds = &Sounds::UZOMBIE_HIT,
              .deathSounds = &Sounds::UZOMBIE_DEATH, .attackSounds = &Sounds::UZOMBIE_ATTACK},
    .portrait = "u_shadow_zombie",
    .body = {"zombie_shadow_idle", "zombie_shadow_move", "zombie_shadow_attack"},
    .glow = {"zombie_shadow_eye_idle", "zombie_shadow_eye_move", "zombie_shadow_eye_attack"},
    .parts = "zombie_shadow_part",
    .idleMs = 400,
    .moveMs = 400,
    .attackMs = 400,
    .swims = false,
    .immuneToArrows = true};

}  // namespace

UZombieEntity::UZombieEntity(double x, double y) : UZombieEntity(x, y, ZOMBIE) {}

UZombieEntity::UZombieEntity(double x, double y, const BossRow& row) : BossLayers(x, y, 50, 92) {
    setPosition(x, y);
    // Wide enough for the long chop: 100 px of picture on both sides of the 50 px body (-100 + 250
    // = 150), with the feet level at -68 + 160 = 92.
    textureRect = TextureRect{-100, -68, 250, 160};
    setBoss(row, ATLAS);
    _canFieryLight = false;  // a boss never burns in the morning
    setParts({0, 1, 2, 1, 2}, true);
    // Neither row swims, so the boss sinks in deep water and must be able to stay there without
    // air.
    needOxygen = false;
}

void UZombieEntity::render(SpriteBatch& batch) { drawByState(batch, _attackAnim.currentFrame()); }

// Blue blood, which keeps its colour in the dark.
Effect* UZombieEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_BLUE) : nullptr; }

void UZombieEntity::attackCreature(CreatureEntity& victim) {
    BossLayers::attackCreature(victim);
    // Each amount is paired with a direction: 0 sideways, so RIGHT_DIRECTION has no weight, and 10
    // times -1 upwards, as y grows downwards. The throw depends on no result of the base blow, so
    // it is added even if that did no damage.
    victim.addVelocity(0, RIGHT_DIRECTION, THROW_UP, -1);
}

void UZombieEntity::dropLoot() {
    BossLayers::dropLoot();
    // The three armour pieces go in as one list under a single chance of 0.5, while the item after
    // them is certain.
    dropOneItem(0.5, {Item::ZARTANE_HELMET, Item::ZARTANE_CHAINMAIL, Item::ZARTANE_GREAVES});
    dropGeneralItem(1, *Item::LUMINARY);
}

UShadowZombieEntity::UShadowZombieEntity(double x, double y) : UZombieEntity(x, y, TYRANT) {}

void UShadowZombieEntity::dropLoot() {
    // Skips UZombieEntity's version, so the tyrant leaves neither the armour nor the certain item
    // of the plain zombie.
    BaseZombieEntity::dropLoot();
    dropGeneralItem(0.3, *Item::ALLIGATOR);
}

}  // namespace tessaly
