#pragma once
#include "worlds/entities/CombatMobEntity.h"

namespace tessaly {

// The zombies, which holy light sets burning. STAND-IN: only the burning's start; its scream,
// its blow after 5 s and the daylight rule come with the zombie family.
class BaseZombieEntity : public CombatMobEntity {
public:
    using CombatMobEntity::CombatMobEntity;
    // A zombie that can burn and is not burning yet starts to burn.
    virtual void activeFieryLight();
    bool canBurn = true;
};

}  // namespace tessaly
