#pragma once
#include "worlds/entities/mobs/base/BaseZombieEntity.h"
#include "worlds/entities/mobs/unique/BossLayers.h"

namespace tessaly {

// The zombie boss: a long chopping reach and a blow that throws its victim into the air. It
// never burns, neither by day nor by holy light.
class UZombieEntity : public BossLayers<BaseZombieEntity> {
public:
    // The upward throw of each blow, in px per step.
    static constexpr double THROW_UP = 10;

    explicit UZombieEntity(double x = 0, double y = 0);
    void render(SpriteBatch& batch) override;
    void dropLoot() override;
    void activeFieryLight() override {}

protected:
    UZombieEntity(double x, double y, const BossRow& row);

    Effect* createHitEffect() override;
    void attackCreature(CreatureEntity& victim) override;
};

// The shadow tyrant: faster, harder and untouched by arrows.
class UShadowZombieEntity : public UZombieEntity {
public:
    explicit UShadowZombieEntity(double x = 0, double y = 0);
    void dropLoot() override;
};

}  // namespace tessaly
