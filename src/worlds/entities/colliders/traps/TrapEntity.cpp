/*
 * Holds what the moving parts of traps share: telling which axis they face, pushing a creature
 * along that facing and fetching pictures, which callers must expect to be null.
 */
#include "worlds/entities/colliders/traps/TrapEntity.h"

#include "worlds/Direction.h"

namespace tessaly {

bool TrapEntity::facesUpOrDown() const { return _direction == Direction::UP || _direction == Direction::DOWN; }

void TrapEntity::knockInFacing(CreatureEntity& creature, double force) const {
    switch (_direction) {
        // Vertical pushes leave the horizontal part at zero and pass the sign apart from the
        // force: -1 is up, 1 is down.
        case Direction::UP: creature.addVelocity(0, 0, force, -1); break;
        case Direction::DOWN: creature.addVelocity(0, 0, force, 1); break;
        case Direction::LEFT: creature.addVelocity(force, CreatureEntity::LEFT_DIRECTION); break;
        default: creature.addVelocity(force, CreatureEntity::RIGHT_DIRECTION); break;
    }
}

std::shared_ptr<Texture2D> TrapEntity::colliderTexture(const std::string& name) {
    return atlases ? atlases->getAtlas(ATLAS)->texture(name) : nullptr;
}

std::shared_ptr<const FrameList> TrapEntity::colliderFrames(const std::string& prefix) {
    return atlases ? atlases->getFrames(prefix, ATLAS) : nullptr;
}

}  // namespace tessaly
