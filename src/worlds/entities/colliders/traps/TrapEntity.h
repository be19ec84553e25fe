#pragma once
#include <memory>
#include <string>

#include "graphics/AtlasManager.h"
#include "worlds/entities/colliders/ColliderEntity.h"

namespace tessaly {

struct Texture2D;

// A trap's moving part: an area its trap tile entity places beside or over the trap and sets off
// each time the trap fires. It faces the trap's direction (UP, DOWN, LEFT, RIGHT).
class TrapEntity : public ColliderEntity {
public:
    static constexpr const char* ATLAS = "colliders";

    explicit TrapEntity(int facing) : ColliderEntity(0, 0, 0, 0), _direction(facing) {}
    // One firing; a part still busy with the last one ignores it.
    virtual void activate() {}
    int direction() const { return _direction; }

protected:
    bool facesUpOrDown() const;
    // A push of `force` pixels per step away from the trap, in its facing.
    void knockInFacing(CreatureEntity& creature, double force) const;
    // The trap pictures; none without atlases.
    static std::shared_ptr<Texture2D> colliderTexture(const std::string& name);
    static std::shared_ptr<const FrameList> colliderFrames(const std::string& prefix);

    int _direction;
};

}  // namespace tessaly
