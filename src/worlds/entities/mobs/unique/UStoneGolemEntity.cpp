/*
 * Configures a boss golem on top of the base stone golem, which supplies the behaviour. The
 * constructor sets the stats, the second attack, the physical limits and the look; the loot adds
 * one item to the base drop.
 */
#include "worlds/entities/mobs/unique/UStoneGolemEntity.h"

#include "assets/Sounds.h"
#include "worlds/Item.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {
constexpr const char* ATLAS = "earth_unique_mobs";
constexpr int CYCLE_MS = 500;
}  // namespace

UStoneGolemEntity::UStoneGolemEntity(double x, double y) : BaseStoneGolemEntity(x, y, 62, 128) {
    setPosition(x, y);
    textureRect = TextureRect{-85, -62, 230, 190};
    // The enemies are a bit mask, so a new foe is added with another | and leaves the rest as they
    // are. ELEMENTAL_TYPE, the golem's own type, is not among them.
    setStats({.name = "boss_golem", .level = 8, .type = ELEMENTAL_TYPE,
              .enemies = UNDEAD_TYPE | DEMON_TYPE | HUMAN_TYPE | GNOME_TYPE, .defense = 44, .health = 280,
              .moveSpeed = 0.9, .stepSoundMs = 500, .crit = 0.08, .damage = 58, .knockback = Knockback::HEAVY,
              .attackSpeed = 16, .reachTiles = 1.8, .exactReach = true, .visionTiles = 8, .combatType = CHOP_COMBAT_TYPE,
              .idleSounds = &Sounds::STONE_GOLEM_IDLE, .hitSounds = &Sounds::STONE_GOLEM_HIT,
              .deathSounds = &Sounds::STONE_GOLEM_DEATH, .attackSounds = &Sounds::STONE_GOLEM_ATTACK});
    _brattleAttackSpeed = 20;
    _chanceBrattleAttack = 0.2;
    _brattleSounds = &Sounds::STONE_GOLEM_BRATTLE;
    canSwim = false;
    canKnockback = false;
    needOxygen = false;
    // The same 500 ms serves all four cycle lengths.
    setGolemLook("stone_golem", ATLAS, CYCLE_MS, CYCLE_MS, CYCLE_MS, CYCLE_MS);
    makeUnique();
}

const platform::Image* UStoneGolemEntity::getIcon() { return mobIcon("u_stone_golem"); }

void UStoneGolemEntity::dropLoot() {
    BaseStoneGolemEntity::dropLoot();
    dropGeneralItem(0.3, *Item::SWORD_DEPTHS);
}

}  // namespace tessaly
