#include "worlds/entities/mobs/base/BaseZombieEntity.h"

#include "worlds/Buff.h"

namespace tessaly {

void BaseZombieEntity::activeFieryLight() {
    constexpr int FIERY_SECONDS = 5;
    if (!canBurn || !Buff::fieryLight || hasBuff(*Buff::fieryLight)) return;
    addBuff(*Buff::fieryLight, FIERY_SECONDS);
}

}  // namespace tessaly
