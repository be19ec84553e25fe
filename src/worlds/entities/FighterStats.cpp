/*
 * Fills a combat mob from one row of its kind's table, turning reach and vision from tiles into
 * the mob's own units and settling its move speed.
 */
#include "worlds/entities/FighterStats.h"

#include "Text.h"
#include "assets/Images.h"
#include "utils/Random.h"
#include "worlds/Tile.h"
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

void CombatMobEntity::setStats(const FighterStats& row) {
    name = Text::getValue(row.nameKey);
    _icon = &Images::get(Images::MOBS_ICONS, row.iconKey).image();
    level = row.level;
    // Equal bounds are taken as they are, without a random draw; otherwise two creatures of the
    // same row can differ in speed.
    setMoveSpeed(row.leastSpeed == row.mostSpeed ? row.leastSpeed : Random::nextNumber(row.leastSpeed, row.mostSpeed));
    _stepSoundSpeed = row.stepSoundMs;
    defense = row.defense;
    // The maximum goes first, so the health set next is not above it.
    setMaxHealth(row.health);
    setHealth(row.health);
    _crit = row.crit;
    _damage = row.damage;
    _knockback = row.knockback;
    _attackSpeed = row.attackSpeed;
    _radiusAttack = toAttackRadius(row.reachTiles);
    _radiusVision = row.visionTiles * Tile::SIZE;
}

}  // namespace tessaly
