#pragma once
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly {

// A spider's web: it entangles the creature it hits and vanishes; on a block it tears into
// four pieces.
class WebEntity final : public ProjectileEntity {
public:
    static constexpr int WEB_SECONDS = 5;
    WebEntity(double x, double y);
    void collided(CreatureEntity& creature) override;
};

// The gnome alchemist's thrown potion: it freezes the creature it hits and shatters in a frost
// cloud, on a creature or a block alike.
class PotionFrostEntity final : public ProjectileEntity {
public:
    static constexpr int FREEZING_SECONDS = 15;
    PotionFrostEntity(double x, double y);
    void collided(CreatureEntity& creature) override;

protected:
    void destruction(bool hitCreature, CreatureEntity* creature) override;
};

}  // namespace tessaly
