#pragma once
#include "worlds/entities/mobs/base/BaseZombieEntity.h"

namespace tessaly {

// The common zombie: weak, slow, and it burns by day.
class ZombieEntity : public BaseZombieEntity {
public:
    ZombieEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;
};

// Armour takes part of every blow; it burns by day like the common one.
class ArmoredZombieEntity final : public BaseZombieEntity {
public:
    ArmoredZombieEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;
};

// The deep bands' zombie: glowing, hard, and proof against fire, magma and daylight.
class FireZombieEntity final : public BaseZombieEntity {
public:
    FireZombieEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;

protected:
    Effect* createHitEffect() override;
};

}  // namespace tessaly
