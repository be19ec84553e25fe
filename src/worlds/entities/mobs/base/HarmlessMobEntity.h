#pragma once
#include "worlds/entities/MobEntity.h"

namespace tessaly {

// The creatures that never fight back: any hurt sets them moving, a creature's blow turns them
// away from it, they bleed a little red and patter like hares on any ground.
class HarmlessMobEntity : public MobEntity {
public:
    using MobEntity::MobEntity;
    void attacking(CreatureEntity* attacker) override;
    void generalDamage(int damage) override;
    void explosionDamage(int damage) override;

protected:
    Effect* createHitEffect() override;
    const SoundVector* getStepSounds(const Block& block) override;
    // Faces away from the creature: left when it stands right of or level with this one.
    void faceAwayFrom(const CreatureEntity& other);
};

}  // namespace tessaly
