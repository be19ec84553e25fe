#pragma once
#include "worlds/entities/MobEntity.h"

namespace tessaly {

// Non-player characters and pets, which the world's clean-ups spare. STAND-IN: the walk border,
// immortality and the show and hide effects come with the characters.
class NpcEntity : public MobEntity {
public:
    using MobEntity::MobEntity;
};

}  // namespace tessaly
