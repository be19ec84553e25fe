/*
 * Flies two shots that bind their victim with a timed buff and deal no damage of their own. Flight
 * and tile contacts are left to the base step; only the creature hit differs. The web just
 * disappears on a creature, while the potion passes through the same break-up there as on a tile.
 */
#include "worlds/entities/projectiles/WebEntity.h"

#include "assets/Sounds.h"
#include "worlds/Buff.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

namespace {
constexpr double SHOT_SPEED = 8;

// The hit of a shot that binds its victim: the buff, and the shooter recorded as its enemy.
void bind(CreatureEntity& creature, Buff* buff, int seconds, CreatureEntity* shooter) {
    // A null buff is skipped, yet the shooter is still reported to the victim; a shot whose owner
    // is gone gives the buff alone.
    if (buff) creature.addBuff(*buff, seconds);
    if (shooter) creature.attacking(shooter);
}
}  // namespace

WebEntity::WebEntity(double x, double y) : ProjectileEntity(x, y, 10, 10) {
    _speed = SHOT_SPEED;
    setTexture(projectileTexture("web_entity"));
    _partsFrames = projectileFrames("web_part");
    _partsIndeces = {0, 0, 0, 0};
    _shootSounds = &Sounds::WEB_SHOOT;
}

void WebEntity::collided(CreatureEntity& creature) {
    if (passesFriend(creature)) return;
    bind(creature, Buff::web, WEB_SECONDS, owner.get());
    // The base method is not called, so the web sheds its four pieces only on a tile.
    active = false;
}

PotionFrostEntity::PotionFrostEntity(double x, double y) : ProjectileEntity(x, y, 12, 12) {
    _speed = SHOT_SPEED;
    setTexture(projectileTexture("potion_frost_entity"));
    _partsFrames = projectileFrames("potion_frost_part");
    _partsIndeces = {0, 1};
    _shootSounds = &Sounds::POTION_FROST_SHOOT;
}

void PotionFrostEntity::collided(CreatureEntity& creature) {
    if (passesFriend(creature)) return;
    bind(creature, Buff::freezing, FREEZING_SECONDS, owner.get());
    // The base ends the shot and calls the override of destruction below, which makes the cloud
    // and the sounds.
    ProjectileEntity::collided(creature);
}

void PotionFrostEntity::destruction(bool hitCreature, CreatureEntity* creature) {
    // The cloud needs both the manager and a world, while the sounds and debris go ahead without
    // them.
    if (effects && world)
        effects->addEffect(Effect::POTION_FROST)->setTarget(*world).setBaseColorDynamic().setPosition(center.x, center.y);
    playAtCenter(Sounds::POTION_FROST_FREEZE);
    playAtCenter(Sounds::POTION_FROST_DEST);
    ProjectileEntity::destruction(hitCreature, creature);
}

}  // namespace tessaly
