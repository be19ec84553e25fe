/*
 * Runs a kind's stored factory; a kind without one yields null.
 */
#include "worlds/mobs_spawn/MobClass.h"

#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

std::unique_ptr<CreatureEntity> MobClass::create() const { return _factory ? _factory() : nullptr; }

}  // namespace tessaly
