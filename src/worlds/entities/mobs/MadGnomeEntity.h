#pragma once
#include "worlds/entities/mobs/base/BaseGnomeEntity.h"

namespace tessaly {

// A lone gnome that hunts the player too and, once in reach, laughs and blows itself up; a blast
// that kills it sets off its own, so a crowd of them goes up in a chain that ends with the last.
class MadGnomeEntity : public BaseGnomeEntity {
public:
    static constexpr int EXPLOSION_FORCE = 6;

    MadGnomeEntity();

    // A living one takes it as any mob, and explodes when it kills it; a dead one ignores it.
    void explosionDamage(int damage) override;

protected:
    std::unique_ptr<ParticleEntity> createCreaturePart(int launchKind, int partIndex, bool bleeds) override;
    void updateAI(int ms) override;
    void attackInReach(CreatureEntity& target) override;
    void updateAttack(int ms) override;

private:
    void detonate();
    void explode();
};

}  // namespace tessaly
