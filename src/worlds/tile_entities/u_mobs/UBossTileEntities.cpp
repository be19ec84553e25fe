/*
 * Creates a spawner's boss in its normal or its shadow kind. Each concrete spawner hands the
 * shared base a type, a level, two name keys and a pointer to one bossOf instance; createMob later
 * calls that pointer with the answer shadowCalled gives at that moment, so one spawner can bring
 * either kind from spawn to spawn. The zombie spawner also extends addMobToWorld, so that an
 * escort follows its boss.
 */
#include "worlds/tile_entities/u_mobs/UBossTileEntities.h"

#include "Text.h"
#include "utils/Random.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/entities/mobs/unique/UBigSpiderEntity.h"
#include "worlds/entities/mobs/unique/UZombieEntity.h"
#include "worlds/entities/mobs/unique/UfoEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {

namespace {

// Each instance has the plain signature of BossMaker, so its address can be stored in a spawner;
// both kinds must be constructible from two doubles.
template <class Normal, class Shadow>
std::unique_ptr<CreatureEntity> bossOf(bool shadow, double px, double py) {
    if (shadow) return std::make_unique<Shadow>(px, py);
    return std::make_unique<Normal>(px, py);
}

}  // namespace

ShadowBossTileEntity::ShadowBossTileEntity(int typeId, int requiredLevel, const char* nameKey,
                                           const char* shadowNameKey, BossMaker make)
    : UMobTileEntity(typeId, {.requiredLevel = requiredLevel, .multipoints = true}),
      _nameKey(nameKey),
      _shadowNameKey(shadowNameKey),
      _make(make) {}

std::string ShadowBossTileEntity::getName(int variant) const {
    return Text::getValue(variant == 0 ? _nameKey : _shadowNameKey);
}

std::unique_ptr<CreatureEntity> ShadowBossTileEntity::createMob(double px, double py) {
    return _make(shadowCalled(), px, py);
}

UGolemTileEntity::UGolemTileEntity()
    : ShadowBossTileEntity(TYPE, 7, "boss_ufo", "boss_shadow_ufo", &bossOf<UfoEntity, UfoShadowEntity>) {}

UBigSpiderTileEntity::UBigSpiderTileEntity()
    : ShadowBossTileEntity(TYPE, 5, "boss_spider", "boss_shadow_mosquiton",
                           &bossOf<UBigSpiderEntity, UBigShadowSpiderEntity>) {}

UZombieTileEntity::UZombieTileEntity()
    : ShadowBossTileEntity(TYPE, 6, "boss_zombie", "boss_shadow_tyrant", &bossOf<UZombieEntity, UShadowZombieEntity>) {}

void UZombieTileEntity::addMobToWorld(int tx, int ty) {
    UMobTileEntity::addMobToWorld(tx, ty);
    World* w = GameComponent::world;
    // Checked after the base call, which may have put no boss into the world; then no escort comes
    // either.
    if (!w || !spawnedMob()) return;
    // Within a tile to either side of the spawn tile; no experience for any of them.
    const auto escort = [&](const char* className, int count) {
        const MobClass& kind = MobClass::named(className);
        for (int i = 0; i < count; ++i) {
            auto minion = kind.create();
            // Ends this kind alone: the escort call for the other kind still runs.
            if (!minion) return;
            const int px = Random::nextInt((tx - 1) * Tile::SIZE, (tx + 1) * Tile::SIZE);
            minion->setPosition(px, double(ty) * Tile::SIZE);
            if (auto* mob = dynamic_cast<MobEntity*>(minion.get())) mob->empty = true;
            // The move gives the minion away, so its position and empty flag are set before it.
            w->addCreature(std::move(minion));
        }
    };
    escort("ZombieEntity", ESCORT_ZOMBIES);
    escort("ArmoredZombieEntity", ESCORT_ARMORED_ZOMBIES);
}

}  // namespace tessaly
