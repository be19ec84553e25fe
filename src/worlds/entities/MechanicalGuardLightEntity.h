#pragma once
#include <memory>

#include "worlds/entities/Entity.h"

namespace tessaly {

struct Texture2D;

// The guard post's scanner light: it fills from the bottom as the post charges, drawn untinted.
class MechanicalGuardLightEntity : public DecorEntity {
public:
    static constexpr int SIZE = 64;
    static constexpr int OFFSET_X = 32;
    static constexpr int OFFSET_Y = 21;

    MechanicalGuardLightEntity(double x = 0, double y = 0);
    void render(SpriteBatch& batch) override;

    // The share shown, 0 (none) to 1 (whole).
    double progress = 0;

private:
    std::shared_ptr<Texture2D> _texture;
};

}  // namespace tessaly
