#pragma once
#include <cstdint>
#include <memory>

#include "utils/Point.h"

namespace tessaly {

// A coloured point light on a tile: a radius in tiles (5-15 reach the light field), a colour
// 0xRRGGBB (0 emits nothing) and a lightness by which its falloff is weighed. A variant animates
// it one step per update, whatever time passed.
//
// A block type's light is a prototype that is only cloned; a tile's clone is owned by the light
// manager; an entity or a held item owns its own light and registers it (LightRegistration).
class LightEffect {
public:
    static constexpr int INITIAL_TIME_TO_LIFE = 5;

    explicit LightEffect(int lightRadius = 0, uint32_t lightColor = 0, double lightLightness = 0)
        : radius(lightRadius), color(lightColor), lightness(lightLightness) {}
    virtual ~LightEffect() = default;

    LightEffect& setPosition(int tileX, int tileY) {
        x = tileX;
        y = tileY;
        return *this;
    }
    // Follows a world point in pixels from the manager's next step. The owner of the point
    // unregisters the light before the point goes.
    LightEffect& setTarget(const Point* point) {
        target = point;
        return *this;
    }
    // One animation step; the milliseconds are the caller's and change nothing.
    virtual void update(int /*ms*/) {}
    // A fresh light of the same kind and strengths at the tile: alive, unaimed, animation anew.
    virtual std::shared_ptr<LightEffect> clone(int tileX = 0, int tileY = 0) const;
    // The manager drops it at its next step.
    void destroy() { alive = false; }

    const Point* target = nullptr;
    int x = 0;
    int y = 0;
    int radius;
    uint32_t color;
    double lightness;
    // Stepped while cached on a tile; every animated kind sets it.
    bool needUpdate = false;
    bool alive = true;
    int timeToLife = INITIAL_TIME_TO_LIFE;

protected:
    // Places a fresh clone where clone() was asked to.
    template <class Kind>
    static std::shared_ptr<LightEffect> placed(std::shared_ptr<Kind> copy, int tileX, int tileY) {
        copy->setPosition(tileX, tileY);
        return copy;
    }
};

}  // namespace tessaly
