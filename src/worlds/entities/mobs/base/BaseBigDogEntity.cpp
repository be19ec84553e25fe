/*
 * Gives the hound its box, picture and stats, and leaves all behaviour to the folding machine it
 * derives from.
 */
#include "worlds/entities/mobs/base/BaseBigDogEntity.h"

#include "worlds/Knockback.h"

namespace tessaly {

namespace {
// The row names no enemies and no sounds, so those fields keep the defaults of FighterStats.
constexpr FighterStats BIG_DOG{.name = "mob_big_dog", .level = 7, .type = CreatureEntity::ELEMENTAL_TYPE,
                               .defense = 42, .health = 200, .moveSpeed = 1.8, .stepSoundMs = 1000, .crit = 0.08,
                               .damage = 42, .knockback = Knockback::AVERAGE, .attackSpeed = 14, .reachTiles = 1.8,
                               .exactReach = true, .visionTiles = 5,
                               .combatType = CreatureEntity::SLICE_COMBAT_TYPE};
}  // namespace

BaseBigDogEntity::BaseBigDogEntity(double x, double y) : FoldingMachineEntity(x, y, 62, 55) {
    // The bottom edge meets the box's: -45 + 100 = 55.
    textureRect = TextureRect{-50, -45, 170, 100};
    setStats(BIG_DOG);
}

}  // namespace tessaly
