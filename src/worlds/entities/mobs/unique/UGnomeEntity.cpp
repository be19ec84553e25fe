/*
 * Sets up the gnome chief as a base gnome with its own stats, look and icon, barred from teams and
 * marked unique, and adds one rare item to the base loot.
 */
#include "worlds/entities/mobs/unique/UGnomeEntity.h"

#include "worlds/Item.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

// Names no type or enemies, so both stay at the defaults of FighterStats.
constexpr FighterStats CHIEF{.name = "boss_gnome", .level = 3, .defense = 18, .health = 54, .moveSpeed = 1.2,
                             .stepSoundMs = 330, .crit = 0.06, .damage = 18, .knockback = Knockback::VERY_WEAK,
                             .attackSpeed = 12, .reachTiles = 0.4, .exactReach = true, .visionTiles = 8};

}  // namespace

UGnomeEntity::UGnomeEntity(double x, double y) : BaseGnomeEntity(30, 53, CHIEF) {
    setPosition(x, y);
    textureRect = TextureRect{-25, -7, 80, 60};
    _icon = mobIcon("u_gnome");
    setLook("gnome", 500, 450, 400, "earth_unique_mobs");
    canBeInTeam = false;
    makeUnique();
}

void UGnomeEntity::dropLoot() {
    BaseGnomeEntity::dropLoot();
    // A chance of 0.05 is one torch in twenty deaths on average.
    dropGeneralItem(0.05, *Item::TORCH);
}

}  // namespace tessaly
