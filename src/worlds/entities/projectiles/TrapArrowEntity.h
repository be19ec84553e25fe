#pragma once
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly {

// The arrow trap's shot: ownerless, so it hits every creature it touches, with a heavy push.
// It keeps the angle it was shot at and leaves no debris.
class TrapArrowEntity final : public ProjectileEntity {
public:
    static constexpr int SURVIVAL_DAMAGE = 30;
    TrapArrowEntity();

    void update(int ms) override;
    void collided(CreatureEntity& creature) override;
    void shoot() override;

protected:
    void destruction(bool hitCreature, CreatureEntity* creature) override;

private:
    void damageCreature(CreatureEntity& creature);
    // A mob that shots of the arrow family cannot wound: a spark and a broken arrow.
    void glance();

    bool _underliquid = false;
};

}  // namespace tessaly
