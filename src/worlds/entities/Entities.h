#pragma once
#include <memory>
#include <vector>

#include "worlds/ItemStack.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/ExperienceEntity.h"
#include "worlds/entities/colliders/ColliderEntity.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly {

// The entity kinds the world keeps in its lists, each in its own file, for tests: the game's
// code includes the kind it needs.

}  // namespace tessaly
